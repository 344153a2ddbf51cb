/*
 * Instantiates KELDrwTallyOf explicitly for KELListValKELUnicodeString, so that the template's
 * members are compiled here.
 */
#include "KELDrwAnswerTally.h"

template class KELDrwTallyOf<KELListValKELUnicodeString>;
