# The host of the server-line list, a deployment setting. `cmake -DFABS_LINE_HOST=... -P` on this file checks a value.
set(FABS_LINE_HOST "lines.example.com" CACHE STRING "Host, with an optional :port, that serves the server-line list")

block()
  set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
  set(port "")
  if(FABS_LINE_HOST MATCHES ":([0-9]+)$")
    set(port ${CMAKE_MATCH_1})
  endif()
  if(NOT FABS_LINE_HOST MATCHES "^(${label}(\\.${label})*|\\[[0-9A-Fa-f:.]+\\])(:[1-9][0-9]*)?$" OR port GREATER 65535)
    message(FATAL_ERROR "FABS_LINE_HOST must be a bare host with an optional port, such as lines.example.com:8443, "
                        "not \"${FABS_LINE_HOST}\"")
  endif()
endblock()
