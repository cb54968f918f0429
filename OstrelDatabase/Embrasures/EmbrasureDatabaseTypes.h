#ifndef EMBRASUREDATABASETYPES_H
#define EMBRASUREDATABASETYPES_H

#include "Common/OstrelExport.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace OstrelEmbrasureDatabase
{

// One kind of opening. Its name is built from its type, frame material and
// glazing ("type: material: glazing"); the values are text, held and stored
// exactly as typed or read.
class OSTREL_EXPORT CEmbrasure
{
public:
    CEmbrasure();
    CEmbrasure(const QString& sName, const QString& sDAir1 = QString(), const QString& sDAir2 = QString(),
               const QString& sDAir3 = QString(), const QString& sKHeight = QString(),
               const QString& sHeatTransfer = QString());
    ~CEmbrasure();
    CEmbrasure(const CEmbrasure& other);
    CEmbrasure(CEmbrasure&& other) noexcept;
    CEmbrasure& operator=(const CEmbrasure& other);
    CEmbrasure& operator=(CEmbrasure&& other) noexcept;

    const QString& GetName() const;
    void SetName(const QString& sName);
    // Air permeability (1/Rв), kg/(m²·h): residential and public buildings;
    // industrial and seasonal ones; industrial ones with heat surplus.
    const QString& GetDAir1() const;
    void SetDAir1(const QString& sValue);
    const QString& GetDAir2() const;
    void SetDAir2(const QString& sValue);
    const QString& GetDAir3() const;
    void SetDAir3(const QString& sValue);
    // Coefficient for the building's height (additional heat losses).
    const QString& GetKHeight() const;
    void SetKHeight(const QString& sValue);
    // Heat-transfer coefficient, W/(m²·K).
    const QString& GetHeatTransfer() const;
    void SetKHeatTransfer(const QString& sValue);

    bool operator==(const CEmbrasure& other) const;
    bool operator!=(const CEmbrasure& other) const;
    bool operator<(const CEmbrasure& other) const;
    bool operator>(const CEmbrasure& other) const;

private:
    QString m_sName;
    QString m_sDAir1;
    QString m_sDAir2;
    QString m_sDAir3;
    QString m_sKHeight;
    QString m_sHeatTransfer;
};

typedef std::vector<CEmbrasure> TEmbrasures;

// One type of opening with its openings, in insertion order.
class OSTREL_EXPORT CEmbrasureGroup
{
public:
    CEmbrasureGroup();
    CEmbrasureGroup(const QString& sName);
    CEmbrasureGroup(const CEmbrasureGroup& other);
    CEmbrasureGroup(CEmbrasureGroup&& other) noexcept;
    CEmbrasureGroup& operator=(const CEmbrasureGroup& other);
    CEmbrasureGroup& operator=(CEmbrasureGroup&& other) noexcept;
    ~CEmbrasureGroup();

    const QString& GetName() const;
    void SetName(const QString& sName);

    const TEmbrasures& GetEmbrasures() const;
    // Replaces the whole list with a copy.
    void SetEmbrasures(const TEmbrasures& vEmbrasures);
    // The first opening of exactly that name, or null.
    CEmbrasure* FindEmbrasure(const QString& sName);
    const CEmbrasure* FindEmbrasure(const QString& sName) const;
    // Appends a copy; names are not checked.
    void InsertEmbrasure(const CEmbrasure& embrasure);
    // Removes the first opening of the same name, if any.
    void DeleteEmbrasure(const CEmbrasure& embrasure);

    bool operator==(const CEmbrasureGroup& other) const;
    bool operator!=(const CEmbrasureGroup& other) const;
    bool operator<(const CEmbrasureGroup& other) const;
    bool operator>(const CEmbrasureGroup& other) const;

private:
    QString m_sName;
    TEmbrasures m_vEmbrasures;
};

typedef std::vector<CEmbrasureGroup> TEmbrasureGroups;

// The name of an opening: the three parts without surrounding white space,
// joined by a colon and a blank.
QString EmbrasureName(const QString& sType, const QString& sMaterial, const QString& sGlass);

// The pieces of an opening's name as they are stored: cut at every colon,
// empty pieces dropped. A name the editor built gives three: the type, and
// the material and the glazing each after its blank.
QStringList EmbrasureNamePieces(const QString& sName);

// Appends an opening read from the table to its group, unless the group has
// one of that name already: then the row is dropped with a line on the
// debug output. True when it was appended.
bool AppendLoadedEmbrasure(CEmbrasureGroup& group, const CEmbrasure& embrasure);

} // namespace OstrelEmbrasureDatabase

#endif // EMBRASUREDATABASETYPES_H
