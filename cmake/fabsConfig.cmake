if(CMAKE_VERSION VERSION_LESS 3.24)
  message(FATAL_ERROR "fabs needs CMake 3.24 or later")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/fabsTargets.cmake")
