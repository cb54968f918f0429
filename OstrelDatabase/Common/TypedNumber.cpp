#include "TypedNumber.h"

#include <cmath>

namespace OstrelCommonDatabase
{

double ReadTypedNumber(const QString& sText)
{
    QString sNumber = sText.trimmed();
    if (sNumber.count(QLatin1Char(',')) == 1)
        sNumber.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bOk = false;
    const double dValue = sNumber.toDouble(&bOk);
    return bOk && std::isfinite(dValue) ? dValue : 0.0;
}

int ReadTypedInteger(const QString& sText)
{
    bool bOk = false;
    const int nValue = sText.trimmed().toInt(&bOk, 10);
    return bOk ? nValue : 0;
}

} // namespace OstrelCommonDatabase
