#pragma once

#include "cadcontrol/formats/sxf/StepSyntax.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Brindle {

// The frame of an exchange file around its records:
//   ISO-10303-21; HEADER; <header records>; ENDSEC; DATA; <records> ENDSEC; END-ISO-10303-21;
// A ".p21" file holds each data record as "#id=NAME(...);". A ".sfc" file
// holds each in a comment block of its own,
//   /*SXF
//   #id = name_feature('1','2.5',...)
//   SXF*/
// with the record name in lower case and "_feature" appended, and numbers
// quoted. Header records are plain exchange-file syntax in both.
QByteArray WriteStepExchange(const StepExchange& exchange, StepEncoding encoding);

// Parses a whole file. Record names come back in the upper-case form of the
// ".p21" file whatever the encoding. False, with `error` set, for anything
// that does not follow the frame and syntax above; record ids must be unique.
bool ReadStepExchange(QByteArrayView bytes, StepEncoding encoding, StepExchange& exchange, QString* error);

} // namespace Brindle
