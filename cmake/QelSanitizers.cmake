# The sanitizer build instruments everything, third-party headers included, so that a memory error
# anywhere fails the tests.
if(QEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
