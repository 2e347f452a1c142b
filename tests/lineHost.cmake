function(expect verdict)
  foreach(host IN LISTS ARGN)
    execute_process(COMMAND ${CMAKE_COMMAND} "-DFABS_LINE_HOST=${host}"
                            -P ${CMAKE_CURRENT_LIST_DIR}/../cmake/LineHost.cmake
                    RESULT_VARIABLE failed ERROR_VARIABLE complaint)
    if(verdict STREQUAL "accepted" AND failed OR verdict STREQUAL "refused" AND NOT complaint MATCHES "bare host")
      message(SEND_ERROR "\"${host}\" should be ${verdict}")
    endif()
  endforeach()
endfunction()

expect(accepted localhost lines.example.com a-1.example.org:8443 192.0.2.7:65535 "[2001:db8::1]:443")
expect(refused https://example.com example.com/lines user@example.com "a b" "a\"b" example.com: example.com:0
       example.com:65536 -a.example.com a..example.com example.com?x :443)
