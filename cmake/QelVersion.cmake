# The version is written once, in project(); this header carries it to the code, so a release
# changes one line. Every library of the suite builds on qel::rules, which passes it on.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${PROJECT_BINARY_DIR}/generated/qel/version.h @ONLY)
add_library(qel_version INTERFACE)
add_library(qel::version ALIAS qel_version)
target_include_directories(qel_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
