#ifndef TYPEDNUMBER_H
#define TYPEDNUMBER_H

#include "Common/OstrelExport.h"

#include <QString>

#include <optional>

class QWidget;

// Exported: the host program reads what its own prompts take by the same rule.
namespace OstrelCommonDatabase
{

// A number as the user typed it: blanks are ignored wherever they stand
// ("1 800" groups thousands) and a single decimal comma counts as a decimal
// point ("60,5" is 60.5). Anything that is
// still not a number, or not a finite one, reads as 0. Numbers read from the
// database file or from XML do not go through here: they take the point only.
OSTREL_EXPORT double ReadTypedNumber(const QString& sText);

// The same rule for whole numbers ("12", " 12 " and "1 2" are 12; "12,5", "abc" and
// numbers beyond an int read as 0).
OSTREL_EXPORT int ReadTypedInteger(const QString& sText);

// The same rules without the fallback: the number the text holds, or nothing
// when it holds none (an empty text holds none either). Input that wants a
// number refuses the text when these give nothing, instead of taking 0.
OSTREL_EXPORT std::optional<double> ParseTypedNumber(const QString& sText);
OSTREL_EXPORT std::optional<int> ParseTypedInteger(const QString& sText);

// Tells the user that the field (or column) named sField wants a number and
// that sText is not one; bWhole: a whole number. Modal warning over pParent.
OSTREL_EXPORT void RefuseTypedText(QWidget* pParent, const QString& sField, const QString& sText,
                                   bool bWhole = false);

// The title and the text of that warning, for those who check it.
OSTREL_EXPORT QString RefusedTypedTextTitle();
OSTREL_EXPORT QString RefusedTypedText(const QString& sField, const QString& sText, bool bWhole = false);

} // namespace OstrelCommonDatabase

#endif // TYPEDNUMBER_H
