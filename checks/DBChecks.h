// Every check of a stored return that the database dispatch tables name: the sum checks and
// the relation checks. Each family's unit defines its own; those not built yet are pending
// placeholders in checks/pending.cpp.
#pragma once

#include <string>

#include "core/comdef.h"

// The function type of a check of a stored return (the pointer type is TDBCheckFunc).
using TDBCheck = bool(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys);

// Sum checks.
TDBCheck
    UDF_DBSum_A100, UDF_DBSum_A102, UDF_DBSum_A103, UDF_DBSum_A106, UDF_DBSum_A107, UDF_DBSum_A108,
    UDF_DBSum_A109, UDF_DBSum_A110, UDF_DBSum_A111, UDF_DBSum_A111_2, UDF_DBSum_A125,
    UDF_DBSum_A125_2, UDF_DBSum_A125_3, UDF_DBSum_A126, UDF_DBSum_A128, UDF_DBSum_A129,
    UDF_DBSum_A131, UDF_DBSum_A131_2, UDF_DBSum_A132, UDF_DBSum_A132_2, UDF_DBSum_A133,
    UDF_DBSum_A133_2, UDF_DBSum_A134, UDF_DBSum_A135, UDF_DBSum_A136, UDF_DBSum_A137,
    UDF_DBSum_A144, UDF_DBSum_A146, UDF_DBSum_A148, UDF_DBSum_A148_2, UDF_DBSum_A149,
    UDF_DBSum_A150, UDF_DBSum_A150_2, UDF_DBSum_A150_3, UDF_DBSum_A153, UDF_DBSum_A153_2,
    UDF_DBSum_A154, UDF_DBSum_A155, UDF_DBSum_A158, UDF_DBSum_A159, UDF_DBSum_A160, UDF_DBSum_A163,
    UDF_DBSum_A163_2, UDF_DBSum_A168, UDF_DBSum_A172, UDF_DBSum_A179, UDF_DBSum_A180,
    UDF_DBSum_A181, UDF_DBSum_A181_2, UDF_DBSum_A182, UDF_DBSum_A182_2, UDF_DBSum_A183,
    UDF_DBSum_A185, UDF_DBSum_A186, UDF_DBSum_A188, UDF_DBSum_A189, UDF_DBSum_A193,
    UDF_DBSum_A193_2, UDF_DBSum_A194, UDF_DBSum_A194_2, UDF_DBSum_A195, UDF_DBSum_A195_2,
    UDF_DBSum_A195_3, UDF_DBSum_A196, UDF_DBSum_A196_2, UDF_DBSum_A197, UDF_DBSum_A200,
    UDF_DBSum_A202, UDF_DBSum_A207, UDF_DBSum_A207_2, UDF_DBSum_A210, UDF_DBSum_A211,
    UDF_DBSum_A212, UDF_DBSum_A213, UDF_DBSum_A214, UDF_DBSum_A219, UDF_DBSum_A220,
    UDF_DBSum_A220_2, UDF_DBSum_A221, UDF_DBSum_A222, UDF_DBSum_A223, UDF_DBSum_A224,
    UDF_DBSum_A228, UDF_DBSum_A231, UDF_DBSum_A233, UDF_DBSum_A124, UDF_DBSum_A235, UDF_DBSum_A236,
    UDF_DBSum_A236_2, UDF_DBSum_A237, UDF_DBSum_A238, UDF_DBSum_A238_2, UDF_DBSum_A239,
    UDF_DBSum_A239_2, UDF_DBSum_A240, UDF_DBSum_A241, UDF_DBSum_A242, UDF_DBSum_A242_2,
    UDF_DBSum_A243, UDF_DBSum_A243_2, UDF_DBSum_A243_3, UDF_DBSum_A243_4, UDF_DBSum_A243_5,
    UDF_DBSum_A243_6, UDF_DBSum_A244, UDF_DBSum_A244_2, UDF_DBSum_A245, UDF_DBSum_A245_2,
    UDF_DBSum_A246, UDF_DBSum_A247, UDF_DBSum_A247_2, UDF_DBSum_A248, UDF_DBSum_A249,
    UDF_DBSum_A249_2, UDF_DBSum_A255, UDF_DBSum_A255_2, UDF_DBSum_A255_3, UDF_DBSum_A257,
    UDF_DBSum_A257_2, UDF_DBSum_A258, UDF_DBSum_A258_2, UDF_DBSum_A258_3, UDF_DBSum_A260,
    UDF_DBSum_A260_2, UDF_DBSum_A262, UDF_DBSum_A262_2, UDF_DBSum201_A350;

// Relation checks.
TDBCheck
    UDF_RepRel_A100, UDF_RepRel_A101, UDF_RepRel_A102, UDF_RepRel_A103, UDF_RepRel_A104,
    UDF_RepRel_A105, UDF_RepRel_A106, UDF_RepRel_A107, UDF_RepRel_A108, UDF_RepRel_A109,
    UDF_RepRel_A110, UDF_RepRel_A111, UDF_RepRel_A112, UDF_RepRel_A113, UDF_RepRel_A114,
    UDF_RepRel_A115, UDF_RepRel_A116, UDF_RepRel_A125, UDF_RepRel_A129, UDF_RepRel_A131,
    UDF_RepRel_A132, UDF_RepRel_A133, UDF_RepRel_A134, UDF_RepRel_A136, UDF_RepRel_A137,
    UDF_RepRel_A140, UDF_RepRel_A141, UDF_RepRel_A142, UDF_RepRel_A143, UDF_RepRel_A144,
    UDF_RepRel_A149, UDF_RepRel_A150, UDF_RepRel_A151, UDF_RepRel_A153, UDF_RepRel_A154,
    UDF_RepRel_A156, UDF_RepRel_A157, UDF_RepRel_A158, UDF_RepRel_A159, UDF_RepRel_A161,
    UDF_RepRel_A170, UDF_RepRel_A162, UDF_RepRel_A172, UDF_RepRel_A165, UDF_RepRel_A166,
    UDF_RepRel_A174, UDF_RepRel_A179, UDF_RepRel_A180, UDF_RepRel_A181, UDF_RepRel_A183,
    UDF_RepRel_A187, UDF_RepRel_A188, UDF_RepRel_A203, UDF_RepRel_A206, UDF_RepRel_A207,
    UDF_RepRel_A208, UDF_RepRel_A209, UDF_RepRel_A210, UDF_RepRel_A211, UDF_RepRel_A212,
    UDF_RepRel_A215, UDF_RepRel_A216, UDF_RepRel_A217, UDF_RepRel_A218, UDF_RepRel_A220,
    UDF_RepRel_A223, UDF_RepRel_A225, UDF_RepRel_A226, UDF_RepRel_A227, UDF_RepRel_A229,
    UDF_RepRel_A230, UDF_RepRel_A231, UDF_RepRel_A234, UDF_RepRel_A235, UDF_RepRel_A236,
    UDF_RepRel_A237, UDF_RepRel_A238, UDF_RepRel_A239, UDF_RepRel_A240, UDF_RepRel_A241,
    UDF_RepRel_A242, UDF_RepRel_A243, UDF_RepRel_A244, UDF_RepRel_A245, UDF_RepRel_A246,
    UDF_RepRel_A247, UDF_RepRel_A248, UDF_RepRel_A249, UDF_RepRel_A255, UDF_RepRel_A256,
    UDF_RepRel_A258, UDF_RepRel_A138, UDF_RepRel_A250, UDF_RepRel_A350, UDF_RepRel201_A101,
    UDF_RepRel201_A112, UDF_RepRel201_A115, UDF_RepRel201_A116, UDF_RepRel201_A140,
    UDF_RepRel_A260, UDF_RepRel_A259, UDF_RepRel_A261, UDF_RepRel_A262, UDF_RepRel_A263;
