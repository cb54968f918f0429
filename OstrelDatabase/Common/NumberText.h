#ifndef NUMBERTEXT_H
#define NUMBERTEXT_H

#include <QLocale>
#include <QString>

namespace OstrelCommonDatabase
{

// The shortest text that reads back as the very same double, with a decimal
// point whatever the locale: "6192.1", not "6192.1000000000004". Project
// records keep their numbers in this form.
inline QString ShortestNumberText(double dValue)
{
    return QString::number(dValue, 'g', QLocale::FloatingPointShortest);
}

} // namespace OstrelCommonDatabase

#endif // NUMBERTEXT_H
