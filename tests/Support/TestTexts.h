#ifndef TESTTEXTS_H
#define TESTTEXTS_H

#include <QString>
#include <QStringList>

// nCount copies of sText (Qt 5's QStringList has no such constructor).
inline QStringList Repeated(int nCount, const QString& sText = QString())
{
    QStringList lstTexts;
    for (int i = 0; i < nCount; ++i)
        lstTexts.append(sText);
    return lstTexts;
}

#endif // TESTTEXTS_H
