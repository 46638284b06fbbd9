# Runs check_includes.cmake on small source trees of its own, written into WORK_DIR: one that
# keeps to its layers and is passed, and one for each way of breaking them, which must fail
# with the report expected.
#
#   cmake -DCHECK=<check_includes.cmake> -DWORK_DIR=<a folder to write into> -P check_includes_test.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT CHECK OR NOT WORK_DIR)
    message(FATAL_ERROR "give -DCHECK=<check_includes.cmake> -DWORK_DIR=<a folder to write into>")
endif()

# The layer list of every tree: low, then mid above it, then the siblings left, right (using
# left) and top (using both), then host above them all.
set(layout [=[
# A tree

## Layout

Layers, lowest first:

    low              the bottom
    mid              above low
      left             a sibling
      right            uses: left; a sibling using left,
                       with more text
      top              uses: left, right; a sibling using both
    host             above every sibling

## After
]=])

# Writes a tree into WORK_DIR/name: the README (layout given), and every folder of the list with
# one header that includes nothing. extra holds pairs of a file and its one line.
function(write_tree name readme)
    set(dir ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${dir})
    file(WRITE ${dir}/README.md "${readme}")
    foreach(folder low mid left right top host)
        file(WRITE ${dir}/${folder}/${folder}.h "#pragma once\n")
    endforeach()
    set(extra ${ARGN})
    while(extra)
        list(POP_FRONT extra file line)
        file(WRITE ${dir}/${file} "${line}\n")
    endwhile()
endfunction()

set(failures "")

# Runs the check on the tree name; expected: "" when it must pass, else a text its report holds.
function(expect name expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR}/${name} -P ${CHECK}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \t\r\n]+" " " report "${out}${err}")
    if(expected STREQUAL "")
        if(NOT status EQUAL 0)
            list(APPEND failures "${name}: refused a tree that keeps to its layers: ${report}")
        endif()
    elseif(status EQUAL 0)
        list(APPEND failures "${name}: passed, expected a report of \"${expected}\"")
    else()
        string(FIND "${report}" "${expected}" at)
        if(at EQUAL -1)
            list(APPEND failures "${name}: reported \"${report}\", not \"${expected}\"")
        endif()
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Includes of lower layers, of a layer's own folder, of the siblings used; a test including
# any layer.
write_tree(keeps "${layout}"
    mid/a.cpp "#include \"low/low.h\""
    left/a.cpp "#include \"mid/mid.h\"\n#include \"left/left.h\""
    right/a.cpp "#include \"left/left.h\""
    top/a.cpp "#include \"left/left.h\"\n#include \"right/right.h\"\n#include \"low/low.h\""
    host/a.cpp "#include \"top/top.h\"\n#include \"left/left.h\""
    tests/a.cpp "#include \"host/host.h\"")
expect(keeps "")

write_tree(higher "${layout}" mid/a.cpp "#include \"left/left.h\"")
expect(higher "mid/a.cpp: includes \"left/left.h\" of a higher layer")

write_tree(unused_sibling "${layout}" left/a.cpp "#include \"right/right.h\"")
expect(unused_sibling
       "left/a.cpp: includes \"right/right.h\" of right, a sibling that left does not use")

write_tree(sibling_not_named "${layout}" right/a.cpp "#include \"top/top.h\"")
expect(sibling_not_named "right/a.cpp: includes \"top/top.h\" of top, a sibling that right")

write_tree(unlisted_header "${layout}" low/a.cpp "#include \"nowhere/x.h\"")
expect(unlisted_header "low/a.cpp: includes \"nowhere/x.h\", which is in no layer")

write_tree(gl_outside_render "${layout}" mid/a.cpp "#include <GL/gl.h>")
expect(gl_outside_render "mid/a.cpp: includes the OpenGL header <GL/gl.h>")

string(REPLACE "uses: left; a sibling using left" "uses: top; a sibling" later_use "${layout}")
write_tree(uses_a_later_sibling "${later_use}")
expect(uses_a_later_sibling "right uses top, no sibling listed before it in its group")

string(REPLACE "above low" "uses: low; above low" own_layer_uses "${layout}")
write_tree(layer_uses "${own_layer_uses}")
expect(layer_uses "mid, a layer of its own, uses low")

string(REPLACE "    host  " "    mid   " twice "${layout}")
write_tree(listed_twice "${twice}")
expect(listed_twice "the folder mid is listed twice")

# A folder between two sibling groups ends the first: siblings of different groups stand one
# above the other, and the lower does not see the higher.
string(REPLACE "      top              uses: left, right; a sibling using both"
       "    top              a layer between\n      after            a sibling of its own group"
       two_groups "${layout}")
write_tree(two_groups "${two_groups}" after/after.h "#pragma once"
    after/a.cpp "#include \"top/top.h\"\n#include \"right/right.h\""
    right/a.cpp "#include \"after/after.h\"")
expect(two_groups "right/a.cpp: includes \"after/after.h\" of a higher layer")

write_tree(unlisted_folder "${layout}" stray/a.cpp "")
expect(unlisted_folder "stray/a.cpp: its folder stray is not in the README's layer list")

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "The include check judged wrongly:\n  ${text}")
endif()
message(STATUS "The include check judged every tree as expected")
