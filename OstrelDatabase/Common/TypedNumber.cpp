#include "TypedNumber.h"

#include <QMessageBox>

#include <cmath>

namespace OstrelCommonDatabase
{

std::optional<double> ParseTypedNumber(const QString& sText)
{
    QString sNumber = sText.trimmed();
    if (sNumber.count(QLatin1Char(',')) == 1)
        sNumber.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bOk = false;
    const double dValue = sNumber.toDouble(&bOk);
    if (!bOk || !std::isfinite(dValue))
        return std::nullopt;
    return dValue;
}

std::optional<int> ParseTypedInteger(const QString& sText)
{
    bool bOk = false;
    const int nValue = sText.trimmed().toInt(&bOk, 10);
    if (!bOk)
        return std::nullopt;
    return nValue;
}

double ReadTypedNumber(const QString& sText)
{
    return ParseTypedNumber(sText).value_or(0.0);
}

int ReadTypedInteger(const QString& sText)
{
    return ParseTypedInteger(sText).value_or(0);
}

QString RefusedTypedTextTitle()
{
    return QStringLiteral("Неверное значение");
}

QString RefusedTypedText(const QString& sField, const QString& sText, bool bWhole)
{
    const QString sWanted = bWhole ? QStringLiteral("целое число") : QStringLiteral("число");
    return QStringLiteral("«%1»: нужно %2, а введено «%3».\nЗначение не принято.")
        .arg(sField, sWanted, sText);
}

void RefuseTypedText(QWidget* pParent, const QString& sField, const QString& sText, bool bWhole)
{
    QMessageBox::warning(pParent, RefusedTypedTextTitle(), RefusedTypedText(sField, sText, bWhole));
}

} // namespace OstrelCommonDatabase
