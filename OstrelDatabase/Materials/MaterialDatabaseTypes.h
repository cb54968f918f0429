#ifndef MATERIALDATABASETYPES_H
#define MATERIALDATABASETYPES_H

#include "Common/OstrelExport.h"

#include <QString>

#include <memory>
#include <vector>

namespace OstrelMaterialDatabase
{

// One building material. The values are kept as text, exactly as typed or
// stored. In memory the name carries the density at its end (a blank and
// the density), which the table does not store.
class OSTREL_EXPORT CMaterial
{
public:
    CMaterial();
    CMaterial(const QString& sName, const QString& sD = QString(), const QString& sL = QString());
    CMaterial(const CMaterial& other);
    CMaterial(CMaterial&& other) noexcept;
    CMaterial& operator=(const CMaterial& other);
    CMaterial& operator=(CMaterial&& other) noexcept;
    ~CMaterial();

    const QString& GetName() const;
    const QString& GetD() const;   // density, kg/m³
    const QString& GetL() const;   // thermal conductivity λ, W/(m·K)

    void SetName(const QString& sName);
    void SetD(const QString& sD);
    void SetL(const QString& sL);

    bool operator==(const CMaterial& other) const;
    bool operator!=(const CMaterial& other) const;
    bool operator<(const CMaterial& other) const;
    bool operator>(const CMaterial& other) const;

private:
    QString m_sName;
    QString m_sD;
    QString m_sL;
};

typedef std::vector<CMaterial> TMaterials;

// A group of materials (bricks, concretes, insulations ...), in insertion
// order. Identity and order rest on the name.
class OSTREL_EXPORT CMaterialGroup
{
public:
    CMaterialGroup();
    CMaterialGroup(const QString& sName);
    CMaterialGroup(const CMaterialGroup& other);
    CMaterialGroup(CMaterialGroup&& other) noexcept;
    CMaterialGroup& operator=(const CMaterialGroup& other);
    CMaterialGroup& operator=(CMaterialGroup&& other) noexcept;
    ~CMaterialGroup();

    const QString& GetName() const;
    void SetName(const QString& sName);

    const TMaterials& GetMaterials() const;
    // Replaces the group's materials by a copy of the list.
    void SetMaterialGroups(const TMaterials& vMaterials);
    // The first material of exactly that name, or null.
    CMaterial* FindMaterial(const QString& sName);
    const CMaterial* FindMaterial(const QString& sName) const;
    void InsertMaterial(const CMaterial& material);
    // Removes the first material of the argument's name, if any.
    void DeleteMaterial(const CMaterial& material);

    bool operator==(const CMaterialGroup& other) const;
    bool operator!=(const CMaterialGroup& other) const;
    bool operator<(const CMaterialGroup& other) const;
    bool operator>(const CMaterialGroup& other) const;

private:
    QString m_sName;
    TMaterials m_vMaterials;
};

typedef std::vector<CMaterialGroup> TMaterialGroups;

// --- How materials are kept in the table "MATERIALS" ---

// One row of the table as read, NULL read as empty text.
struct SMaterialRow
{
    QString sGroup;   // MaterialGroup
    QString sName;    // MaterialName
    QString sK1;      // density
    QString sK2;      // λ
};

// A group row names a group and nothing else; any other row is a material.
bool IsGroupRow(const SMaterialRow& row);

// The in-memory name of a stored material: the trimmed stored name, then a
// blank and the trimmed density when there is one.
QString LoadedMaterialName(const QString& sStoredName, const QString& sDensity);

// The name a material is stored under: its in-memory name without the
// blank and the trimmed density at its end (empty when the name is the
// density alone), so that loading gives the same name back.
QString StoredMaterialName(const CMaterial& material);

// The name of a material whose density changes from sOldD to sNewD: a name
// that ends with a blank and the old density gets the new one there instead
// (or loses that ending when the new density is empty); any other name is
// kept.
QString NameForDensity(const QString& sName, const QString& sOldD, const QString& sNewD);

// Builds the groups from the table's rows, one row at a time, in table
// order. Materials belong to the nearest group row above them.
class CMaterialRowReader
{
public:
    explicit CMaterialRowReader(TMaterialGroups& vGroups);
    ~CMaterialRowReader();

    void Add(const SMaterialRow& row);

private:
    CMaterialRowReader(const CMaterialRowReader&) = delete;
    CMaterialRowReader& operator=(const CMaterialRowReader&) = delete;

    struct SRows;
    std::unique_ptr<SRows> m_pRows;
};

} // namespace OstrelMaterialDatabase

#endif // MATERIALDATABASETYPES_H
