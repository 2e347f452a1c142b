# The libraries that fabs::sdl links.
find_package(SDL2 2.24 REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(Freetype REQUIRED)

foreach(name unibreak deflate)
  if(NOT TARGET fabs::${name})
    find_library(FABS_${name}_LIBRARY ${name} REQUIRED)
    add_library(fabs::${name} UNKNOWN IMPORTED)
    set_target_properties(fabs::${name} PROPERTIES IMPORTED_LOCATION ${FABS_${name}_LIBRARY})
  endif()
endforeach()
