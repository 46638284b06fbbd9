# Checks that every C++ source of the tree is laid out as .clang-format says: clang-format
# would change nothing. To lay a file out: clang-format -i FILE.
#
#   cmake -DSOURCE_DIR=<top of the repository> -DCLANG_FORMAT=<clang-format> -P check_format.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "give -DSOURCE_DIR=<top of the repository>")
endif()
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is not installed: scripts/install-deps.sh --test installs it")
endif()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
list(FILTER sources EXCLUDE REGEX "^build")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE report)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Sources clang-format would lay out otherwise:\n${report}")
endif()
