// Simple schematic sketches of pipe fittings and valves for the marks of the
// local-resistance table of the sample database.
#pragma once

#include <QByteArray>
#include <QString>

namespace OstrelSample
{

// The sketch named sName as the bytes of a BMP file of 200 × 150 pixels, the
// form in which the local-resistance table keeps a mark's sketch. A name is
// the fitting, optionally followed by "/screwed" or "/flanged" for the ends:
// elbow90, elbow90long, elbow45, elbow45long, teerun, teebranch, globe,
// gate, angle, check, ball, butterfly. Empty for a name it does not know.
QByteArray KmsSketch(const QString& sName);

} // namespace OstrelSample
