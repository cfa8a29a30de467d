#include <iostream>

#include "cli/commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return qel::cli::RunQel(args, {std::cout, std::cerr});
}
