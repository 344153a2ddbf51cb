// Environment and locale queries of the host.
#pragma once

// The value of an environment variable, or null when it is not set.
const char* KELGetEnv(const char* name);
// The user's decimal character: a host setting, "." unless changed.
char KELSysGetLocalDecimalChar();
void KELSysSetLocalDecimalChar(char c);
