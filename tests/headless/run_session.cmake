# Replays one shipped session script headless in a fresh directory that sees res/ and data/ as
# the top of the repository does, so that files a session writes never meet an earlier run's.
#   cmake -DRUNNER=<tarn_headless_run> -DSCRIPT=<script> -DDIR=<directory> -DSOURCE_DIR=<top>
#         -P run_session.cmake
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
file(CREATE_LINK ${SOURCE_DIR}/res ${DIR}/res SYMBOLIC)
file(CREATE_LINK ${SOURCE_DIR}/data ${DIR}/data SYMBOLIC)
execute_process(COMMAND ${RUNNER} ${SCRIPT} WORKING_DIRECTORY ${DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} ended with status ${status}")
endif()
