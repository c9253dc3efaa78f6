// The release signer: digests and sizes of the listed files, the signature, and refusals
// that leave the folder unchanged.
#include "tests/updater/UpdaterFixture.h"

#include "platform/Errors.h"

// "abc" gives the standard digest and size 3 for entry 1. Entry 2 has an empty version and gets no
// digest even though its file x does not exist. The one-item report matches the one signed entry.
TEST_F(UpdaterTest, SignerWritesDigestsSizesAndSignature) {
    writeFile(release / "convmain", "abc");
    writeFile(release / "divuze_ror.ini",
              serverConfig("version1=5.41\nfilename1=convmain\nversion2=\nfilename2=x\n"));
    const auto report = UDF_SignReleaseFolder(release.string(), "divuze_ror.ini", key.privatePem);
    ASSERT_EQ(report.size(), 1u);
    zur::IniFile ini((release / "divuze_ror.ini").string());
    EXPECT_EQ(ini.readString("SW", "sha2561", ""),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ini.readString("SW", "size1", ""), "3");
    EXPECT_EQ(ini.readString("SW", "sha2562", ""), "");
    EXPECT_TRUE(UDF_VerifyRelease(readFile(release / "divuze_ror.ini"),
                                  readFile(release / "divuze_ror.ini.sig"), key.publicPem));
}

// Each config must be rejected with a zur::Error whose text names the problem. ADD_FAILURE catches
// a case that was signed anyway.
TEST_F(UpdaterTest, SignerRefusesAnIncompleteRelease) {
    struct Case {
        std::string config, message;
    };
    const Case cases[] = {
        {serverConfig("version1=5.41\nfilename1=convmain\n"), "filename1의 파일이 없습니다"},
        {serverConfig("version1=5.41\nfilename1=../convmain\n"),
         "filename1이 폴더 없는 파일 이름이 아닙니다"},
        {"[SW]\nversion1=5.41\nfilename1=convmain\n[UpdateServer]\nurl=http://h/\n",
         "https:// 주소가 아닙니다"},
    };
    for (const auto& c : cases) {
        writeFile(release / "divuze_ror.ini", c.config);
        try {
            UDF_SignReleaseFolder(release.string(), "divuze_ror.ini", key.privatePem);
            ADD_FAILURE() << c.message;
        } catch (const zur::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A refusal must leave the ini byte for byte as written and must write no .sig file.
        EXPECT_EQ(readFile(release / "divuze_ror.ini"), c.config);
        EXPECT_FALSE(fs::exists(release / "divuze_ror.ini.sig"));
    }
}
