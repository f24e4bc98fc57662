#pragma once
// Heap allocations made by the program so far (every global operator new is counted).
long allocationCount();
