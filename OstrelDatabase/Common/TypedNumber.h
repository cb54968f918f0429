#ifndef TYPEDNUMBER_H
#define TYPEDNUMBER_H

#include <QString>

namespace OstrelCommonDatabase
{

// A number as the user typed it: blanks around it are ignored and a single
// decimal comma counts as a decimal point ("60,5" is 60.5). Anything that is
// still not a number, or not a finite one, reads as 0. Numbers read from the
// database file or from XML do not go through here: they take the point only.
double ReadTypedNumber(const QString& sText);

// The same rule for whole numbers ("12" and " 12 " are 12; "12,5", "abc" and
// numbers beyond an int read as 0).
int ReadTypedInteger(const QString& sText);

} // namespace OstrelCommonDatabase

#endif // TYPEDNUMBER_H
