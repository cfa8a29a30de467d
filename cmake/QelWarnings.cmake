# Every target of the project links qel::warnings; nothing sets warning flags globally.
add_library(qel_warnings INTERFACE)
add_library(qel::warnings ALIAS qel_warnings)
target_compile_options(qel_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(QEL_WERROR)
  target_compile_options(qel_warnings INTERFACE -Werror)
endif()
