#pragma once

#include "dev/driver.h"

/// Prints what the largest sect costs: a frame, its draw list, a panel, a launch, and memory over a long sitting.
/// Times are the processor time of the main thread, so a busy machine changes them little.
void RunBench(Driver::Options options, double hoursOfPlay);
