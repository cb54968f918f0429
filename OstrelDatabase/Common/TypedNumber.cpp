#include "TypedNumber.h"

#include <QMessageBox>

#include <cmath>

namespace OstrelCommonDatabase
{

namespace
{
// The text without any blank: "1 800" is how a Russian user groups thousands
// (with a plain, a no-break or a thin space).
QString WithoutBlanks(const QString& sText)
{
    QString sResult;
    sResult.reserve(sText.size());
    for (const QChar c : sText) {
        if (!c.isSpace())
            sResult.append(c);
    }
    return sResult;
}
} // namespace

std::optional<double> ParseTypedNumber(const QString& sText)
{
    QString sNumber = WithoutBlanks(sText);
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
    const int nValue = WithoutBlanks(sText).toInt(&bOk, 10);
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
