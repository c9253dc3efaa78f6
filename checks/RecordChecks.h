// Every record check that the record dispatch tables name, each defined in the unit of its
// family.
#pragma once

#include <string>

#include "base/comdef.h"

// The function type of a record check (the pointer type is TRecordCheckFunc).
using TRecordCheck = bool(int LineNo, int& ErrSeq, const std::string& MsgPrefix,
                          const std::string& ErrInsertSQL, const TTransField& Rec, const TKeys& Keys);

// Forms A100 to A173 (regular return; some also serve the interim return on own computation).
TRecordCheck
    UDF_RecSum_81A100, UDF_RecSum_81A138, UDF_RecSum_81A260, UDF_RecSum_83A100,
    UDF_RecSum_83A101, UDF_RecSum_83A102, UDF_RecSum_83A103, UDF_RecSum_83A104,
    UDF_RecSum_83A105, UDF_RecSum_83A138, UDF_RecSum_83A139, UDF_RecSum_84A139,
    UDF_RecSum_85A139, UDF_RecSum_83A140, UDF_RecSum_83A106, UDF_RecSum_83A107,
    UDF_RecSum_83A108, UDF_RecSum_83A109, UDF_RecSum_83A110, UDF_RecSum_83A111,
    UDF_RecSum_84A111, UDF_RecSum_85A111, UDF_RecSum_83A124, UDF_RecSum_84A124,
    UDF_RecSum_83A125, UDF_RecSum_84A125, UDF_RecSum_85A125, UDF_RecSum_83A126,
    UDF_RecSum_83A128, UDF_RecSum_83A129, UDF_RecSum_83A130, UDF_RecSum_83A131,
    UDF_RecSum_84A131, UDF_RecSum_85A131, UDF_RecSum_83A132, UDF_RecSum_84A132,
    UDF_RecSum_85A132, UDF_RecSum_83A133, UDF_RecSum_84A133, UDF_RecSum_83A134,
    UDF_RecSum_84A134, UDF_RecSum_85A134, UDF_RecSum_83A173, UDF_RecSum_83A112,
    UDF_RecSum_83A113, UDF_RecSum_83A114, UDF_RecSum_83A115, UDF_RecSum_83A116,
    UDF_RecSum_83A117, UDF_RecSum_83A118, UDF_RecSum_83A119, UDF_RecSum_83A120,
    UDF_RecSum_83A121, UDF_RecSum_83A123, UDF_RecSum_83A135, UDF_RecSum_83A136,
    UDF_RecSum_83A137, UDF_RecSum_83A141, UDF_RecSum_83A142, UDF_RecSum_83A143,
    UDF_RecSum_83A144, UDF_RecSum_84A144, UDF_RecSum_83A145, UDF_RecSum_83A146,
    UDF_RecSum_84A146, UDF_RecSum_83A147, UDF_RecSum_84A147, UDF_RecSum_83A148,
    UDF_RecSum_84A148, UDF_RecSum_83A149, UDF_RecSum_84A149, UDF_RecSum_83A150,
    UDF_RecSum_84A150, UDF_RecSum_85A150, UDF_RecSum_83A151, UDF_RecSum_83A152,
    UDF_RecSum_83A153, UDF_RecSum_84A153, UDF_RecSum_85A153, UDF_RecSum_83A154,
    UDF_RecSum_83A172, UDF_RecSum_84A172, UDF_RecSum_85A172, UDF_RecSum_83A155,
    UDF_RecSum_84A155, UDF_RecSum_83A156, UDF_RecSum_83A157, UDF_RecSum_83A158,
    UDF_RecSum_83A159, UDF_RecSum_83A160, UDF_RecSum_83A161, UDF_RecSum_83A162,
    UDF_RecSum_83A163, UDF_RecSum_84A163, UDF_RecSum_85A163, UDF_RecSum_83A164,
    UDF_RecSum_83A165, UDF_RecSum_83A166, UDF_RecSum_83A167, UDF_RecSum_84A167,
    UDF_RecSum_85A167, UDF_RecSum_83A168, UDF_RecSum_84A168, UDF_RecSum_83A169,
    UDF_RecSum_83A170, UDF_RecSum_83A171;

// Forms A174 to A263 (regular return; 83A231 also serves the interim return on own computation).
TRecordCheck
    UDF_RecSum_83A174, UDF_RecSum_83A176, UDF_RecSum_84A176, UDF_RecSum_83A177,
    UDF_RecSum_83A178, UDF_RecSum_83A179, UDF_RecSum_84A179, UDF_RecSum_83A180,
    UDF_RecSum_84A180, UDF_RecSum_83A181, UDF_RecSum_84A181, UDF_RecSum_83A182,
    UDF_RecSum_84A182, UDF_RecSum_83A183, UDF_RecSum_84A183, UDF_RecSum_83A184,
    UDF_RecSum_83A185, UDF_RecSum_84A185, UDF_RecSum_83A186, UDF_RecSum_84A186,
    UDF_RecSum_83A187, UDF_RecSum_83A188, UDF_RecSum_83A189, UDF_RecSum_84A189,
    UDF_RecSum_83A190, UDF_RecSum_84A190, UDF_RecSum_83A191, UDF_RecSum_84A191,
    UDF_RecSum_85A191, UDF_RecSum_83A192, UDF_RecSum_83A193, UDF_RecSum_84A193,
    UDF_RecSum_83A194, UDF_RecSum_84A194, UDF_RecSum_83A195, UDF_RecSum_84A195,
    UDF_RecSum_85A195, UDF_RecSum_83A196, UDF_RecSum_84A196, UDF_RecSum_83A197,
    UDF_RecSum_84A197, UDF_RecSum_83A198, UDF_RecSum_84A198, UDF_RecSum_83A199,
    UDF_RecSum_84A199, UDF_RecSum_83A200, UDF_RecSum_84A200, UDF_RecSum_83A201,
    UDF_RecSum_84A201, UDF_RecSum_83A202, UDF_RecSum_84A202, UDF_RecSum_83A203,
    UDF_RecSum_84A203, UDF_RecSum_83A204, UDF_RecSum_83A205, UDF_RecSum_84A205,
    UDF_RecSum_83A206, UDF_RecSum_83A207, UDF_RecSum_84A207, UDF_RecSum_83A208,
    UDF_RecSum_83A209, UDF_RecSum_83A210, UDF_RecSum_84A210, UDF_RecSum_83A211,
    UDF_RecSum_83A212, UDF_RecSum_83A213, UDF_RecSum_83A214, UDF_RecSum_84A214,
    UDF_RecSum_83A215, UDF_RecSum_84A215, UDF_RecSum_83A216, UDF_RecSum_83A217,
    UDF_RecSum_84A217, UDF_RecSum_83A218, UDF_RecSum_84A218, UDF_RecSum_83A219,
    UDF_RecSum_83A220, UDF_RecSum_84A220, UDF_RecSum_83A222, UDF_RecSum_83A223,
    UDF_RecSum_84A223, UDF_RecSum_83A224, UDF_RecSum_84A224, UDF_RecSum_83A225,
    UDF_RecSum_83A226, UDF_RecSum_83A227, UDF_RecSum_83A228, UDF_RecSum_83A229,
    UDF_RecSum_83A230, UDF_RecSum_83A231, UDF_RecSum_83A232, UDF_RecSum_83A233,
    UDF_RecSum_83A234, UDF_RecSum_83A235, UDF_RecSum_83A236, UDF_RecSum_84A236,
    UDF_RecSum_83A237, UDF_RecSum_84A237, UDF_RecSum_83A238, UDF_RecSum_84A238,
    UDF_RecSum_83A239, UDF_RecSum_84A239, UDF_RecSum_83A240, UDF_RecSum_83A241,
    UDF_RecSum_83A242, UDF_RecSum_84A242, UDF_RecSum_83A243, UDF_RecSum_84A243,
    UDF_RecSum_85A243, UDF_RecSum_86A243, UDF_RecSum_87A243, UDF_RecSum_88A243,
    UDF_RecSum_83A244, UDF_RecSum_84A244, UDF_RecSum_83A245, UDF_RecSum_84A245,
    UDF_RecSum_83A246, UDF_RecSum_83A247, UDF_RecSum_84A247, UDF_RecSum_83A248,
    UDF_RecSum_83A249, UDF_RecSum_84A249, UDF_RecSum_83A253, UDF_RecSum_83A252,
    UDF_RecSum_84A252, UDF_RecSum_83A254, UDF_RecSum_83A255, UDF_RecSum_84A255,
    UDF_RecSum_85A255, UDF_RecSum_83A256, UDF_RecSum_83A257, UDF_RecSum_84A257,
    UDF_RecSum_83A258, UDF_RecSum_84A258, UDF_RecSum_85A258, UDF_RecSum_86A258,
    UDF_RecSum_83A260, UDF_RecSum_83A259, UDF_RecSum_83A261, UDF_RecSum_83A262,
    UDF_RecSum_84A262, UDF_RecSum_83A263;

// The two interim prepayment returns.
TRecordCheck
    UDF_RecSum_81A250, UDF_RecSum_83A250, UDF_RecSum101_83A165, UDF_RecSum_81A350,
    UDF_RecSum_83A350, UDF_RecSum201_83A101, UDF_RecSum201_83A112, UDF_RecSum201_83A113,
    UDF_RecSum201_83A114, UDF_RecSum201_83A115, UDF_RecSum201_83A116;
