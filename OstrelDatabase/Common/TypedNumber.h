#ifndef TYPEDNUMBER_H
#define TYPEDNUMBER_H
// Temporary stand-in until the shared reader lands on main.
#include <QString>
#include <cmath>
namespace OstrelCommonDatabase
{
inline double ReadTypedNumber(const QString& sText)
{
    QString s = sText.trimmed();
    if (s.count(QLatin1Char(',')) == 1 && !s.contains(QLatin1Char('.')))
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bOk = false;
    const double d = s.toDouble(&bOk);
    return bOk && std::isfinite(d) ? d : 0.0;
}
}
#endif
