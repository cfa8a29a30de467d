# Every target of the project links qel::warnings; nothing sets warning flags globally.
add_library(qel_warnings INTERFACE)
add_library(qel::warnings ALIAS qel_warnings)
target_compile_options(qel_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(QEL_WERROR)
  target_compile_options(qel_warnings INTERFACE -Werror)
endif()

# The engines and qel do the arithmetic of scores, tables and file offsets, where a silent narrowing
# changes a character or a rules file; they also link qel::conversion_warnings, sign changes included.
add_library(qel_conversion_warnings INTERFACE)
add_library(qel::conversion_warnings ALIAS qel_conversion_warnings)
target_compile_options(qel_conversion_warnings INTERFACE -Wconversion -Wsign-conversion)

# Gives each named target the conversion warnings above; called once the targets exist.
function(qel_check_conversions)
  foreach(target IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE qel::conversion_warnings)
  endforeach()
endfunction()
