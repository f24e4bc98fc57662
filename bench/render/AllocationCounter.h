#pragma once
// Heap allocations made by the program so far (global operator new is counted).
long allocationCount();
