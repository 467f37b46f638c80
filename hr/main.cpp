/*
 * Hands the HR client, program and messages to the shared launcher.
 */
#include "hr/program.h"
#include "platform/ui/client_main.h"

int main(int argc, char** argv) {
    using namespace firm;
    return runClient<hr::Client, hr::Program>(argc, argv, hr::messages);
}
