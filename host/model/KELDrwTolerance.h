// The equality tolerance of the drafting model: two model values closer than it are the same.
#pragma once

// The kind is the host's (3: values as the model stores them, millimetres and degrees); every
// kind answers the same tolerance in the reference model.
double GetDrwTolerance(int kind);
