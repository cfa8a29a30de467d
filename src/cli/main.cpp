#include <unistd.h>

#include <iostream>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "cli/output_buffer.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    qel::cli::DescriptorBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    int exit = qel::cli::kExitRefused;
    try {
        exit = qel::cli::RunQel(args, {out, std::cerr});
    } catch (const std::exception& failure) {
        // Each command catches what it can meet; this is the last guard, so nothing leaves main.
        std::cerr << "qel: " << failure.what() << "\n";
    }
    // A failed write may only show once the last of the output leaves the buffer.
    out.flush();
    return qel::cli::FinishOutput(buffer.Written(), std::cerr, exit);
}
