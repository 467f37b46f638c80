/*
 * Starts the payroll client with its program and its messages.
 */
#include "payroll/program.h"
#include "platform/ui/client_main.h"

int main(int argc, char** argv) {
    using namespace firm;
    return runClient<payroll::Client, payroll::Program>(argc, argv, payroll::messages);
}
