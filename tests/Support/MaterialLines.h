#ifndef MATERIALLINES_H
#define MATERIALLINES_H

#include "Materials/MaterialDatabaseTypes.h"

#include <QStringList>

// The catalogue as "group" and "group/name/density/λ" lines.
inline QStringList Lines(const OstrelMaterialDatabase::TMaterialGroups& vGroups)
{
    QStringList lstLines;
    for (const OstrelMaterialDatabase::CMaterialGroup& group : vGroups) {
        lstLines.append(group.GetName());
        for (const OstrelMaterialDatabase::CMaterial& material : group.GetMaterials())
            lstLines.append(QStringList({ group.GetName(), material.GetName(), material.GetD(), material.GetL() })
                                .join(QLatin1Char('/')));
    }
    return lstLines;
}

#endif // MATERIALLINES_H
