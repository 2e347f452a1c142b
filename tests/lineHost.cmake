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

string(REPEAT a 63 longest)
string(REPEAT a 64 tooLong)
expect(accepted localhost lines.example.com a-1.example.org:8443 192.0.2.7:65535 "[2001:db8::1]:443" "[::1]" "[::]"
       "[1:2:3:4:5:6:7:8]" "[::ffff:192.0.2.7]:80" "[2001:db8::192.0.2.7]" ${longest}.example.com 0.0.0.0)
expect(refused https://example.com example.com/lines user@example.com "a b" "a\"b" example.com: example.com:0
       example.com:65536 -a.example.com a..example.com example.com?x :443 "[.]" "[:]" "[]" "[:::]" "[1::2::3]"
       "[1:2:3:4:5:6:7:8:9]" "[1:2:3:4:5:6:7]" "[12345::]" "[::256.0.0.1]" "[::1.2.3]" "[1:2:3:4:5:6:7:1.2.3.4]"
       ${tooLong}.example.com 256.0.0.1 1.2.3 01.2.3.4 example.123 example.com:099999 "[::1]:0" "::1")
