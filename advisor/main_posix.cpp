/*
 * Passes the arguments and standard streams to the advisor unchanged.
 */
#include <cstdio>

#include "advisor/command_line.h"

int main(int argc, char** argv) { return RunAdvisor(argc, argv, stdout, stderr); }
