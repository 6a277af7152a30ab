// The services whose results other programs read: mail, QR codes and the activation report.

#include "base/crypto/crypto.h"
#include "base/files.h"
#include "engine/ui/widgets.h"
#include "services/platform/mail/mail_mgr.h"
#include "services/platform/platform_test.h"
#include "services/platform/qr/qr_code_demos.h"
#include "services/platform/qr/qr_code_helper.h"
#include "services/platform/traffic/define_ua.h"
#include "services/platform/traffic/traffic_judge.h"
#include "support/test_server.h"

using namespace Brask;

namespace {

/// Serves until its standard input closes, and writes each mail's subject, text and attachment to the file "mail".
constexpr const char* kSmtpServer = R"(
import asyncio, email, email.policy, os, ssl, subprocess, sys
from aiosmtpd.smtp import SMTP, AuthResult

subprocess.run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem -out cert.pem"
               " -subj /CN=test -addext subjectAltName=IP:127.0.0.1".split(), check=True, capture_output=True)
tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
tls.load_cert_chain("cert.pem", "key.pem")

class Handler:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        parts = [part.get_payload(decode=True).decode() for part in mail.iter_parts()]
        with open("mail", "w", encoding="utf-8") as out:
            out.write("|".join([*envelope.rcpt_tos, mail["Subject"], *parts]))
        return "250 OK"

def session():
    return SMTP(Handler(), hostname="test", tls_context=tls if sys.argv[1] == "tls" else None, auth_require_tls=False,
                authenticator=lambda *given: AuthResult(success=given[-1].password == b"hunter2", handled=False))

async def main():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(session, "127.0.0.1", 0)
    with open("port.new", "w") as out:
        out.write(str(server.sockets[0].getsockname()[1]))
    os.rename("port.new", "port")
    await loop.run_in_executor(None, sys.stdin.read)

asyncio.run(main())
)";

class Mail : public PlatformTest {
protected:
    ~Mail() override { Http::SetTrustedRoots(""); }

    void StartServer(const std::string& mode) {
        Files::WriteSafely(File("server.py"), kSmtpServer);
        m_Server.reset(
            popen(("cd '" + File("") + "' && /usr/bin/python3 server.py " + mode + " 2>errors").c_str(), "w"));
        for (int i = 0; i < 2000 && !Files::ReadIfPresent(File("port")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));

        MailConfig& config = *MailConfig::S();
        config.m_MailSender = "game@example.org";
        config.m_MailPWD = "hunter2";
        config.m_MailReceiver = "desk@example.org";
        config.m_CustomSmtp = "127.0.0.1";
        config.m_SmtpPort = std::stoi(Files::Read(File("port")));
        Http::SetTrustedRoots(File("cert.pem"));
        MailMgr::S().sentCallback = [this] { ++m_Sent; };
    }

    void ExpectRefusal(const std::string& attachment = "") {
        m_Lines.clear();
        MailMgr::S().SendFeedbackMail("A", "b", "c", attachment);
        EXPECT_TRUE(RunUntilLogged("Mail Error: "));
        EXPECT_EQ(m_Sent, 0);
        EXPECT_FALSE(Files::ReadIfPresent(File("mail")));
    }

    std::string File(const char* name) const { return m_DataFolder.path() / name; }

    std::unique_ptr<FILE, decltype(&pclose)> m_Server{nullptr, pclose};
    int m_Sent = 0;
};

TEST_F(Mail, ArrivesOverTlsWithItsTextAndAttachment) {
    EXPECT_FALSE(MailMgr::IsMailConfValid());
    StartServer("tls");
    Files::WriteSafely(File("log.txt"), "attached");
    MailMgr::S().SendFeedbackMail("阿青", "b", "one\n.\ntwo", File("log.txt"));
    ASSERT_TRUE(RunUntilLogged("Mail sent!"));
    EXPECT_EQ(m_Sent, 1);
    EXPECT_EQ(Files::Read(File("mail")),
              "desk@example.org|Feedback from Moxhaven|Name: 阿青\nEmail: b\n\nFeedback\n\none\n.\ntwo|attached");
    EXPECT_FALSE(WasLogged("hunter2"));
}

TEST_F(Mail, IsNotSentWithAMissingAttachmentABadCertificateOrABrokenHeader) {
    StartServer("tls");
    ExpectRefusal(File("missing.txt"));
    Http::SetTrustedRoots("");
    ExpectRefusal();
    Http::SetTrustedRoots(File("cert.pem"));
    MailConfig::S()->m_MailReceiver += "\r\nBcc: spy@example.org";
    ExpectRefusal();
}

TEST_F(Mail, NeverFallsBackToClearText) {
    StartServer("clear");
    ExpectRefusal();
}

TEST_F(Mail, ACancelledOneDoesNotCountAsSent) {
    StartServer("tls");
    MailMgr::S().SendFeedbackMail("A", "b", "c", "");
    MailMgr::S().Cancel();
    EXPECT_TRUE(RunUntilLogged("Mail sending was cancelled"));
    EXPECT_EQ(m_Sent, 0);
}

using QrCodes = PlatformTest;

TEST_F(QrCodes, AreReadByAnotherProgramAndNeverLeaveTheirBackground) {
    using namespace QRCodeHelper;
    constexpr Pixel kRed{200, 0, 0, 255};
    const Texture background(Bitmap(400, 300, kRed));
    const auto nest = [&](int offset, int size) {
        return GenNestedQRCodeTexture(background, "雾隐山庄 42", QRCodeNestPosEnum::RightBottom, offset, offset, size,
                                      size)
            ->pixels();
    };

    const Bitmap card = nest(0, 256);
    EXPECT_NE(card.At(399, 299), kRed);
    EXPECT_NE(card.At(144, 44), kRed);
    EXPECT_EQ(card.At(143, 43), kRed);
    const std::string picture = m_DataFolder.path() / "code.png";
    Files::WriteSafely(picture, nest(20, 256).EncodePng());
    ASSERT_EQ(std::system(Format("zbarimg -q --raw --nodbus '{0}' > '{0}.txt'", picture).c_str()), 0);
    EXPECT_EQ(Files::Read(picture + ".txt"), "雾隐山庄 42\n");

    EXPECT_EQ(nest(0, 255).pixels, background.pixels().pixels);
    EXPECT_EQ(nest(INT_MAX, 256).pixels, background.pixels().pixels);
    EXPECT_NO_THROW(nest(-100, 256));
}

TEST_F(QrCodes, TheScanSampleReadsWhatTheDrawSampleShows) {
    const Template samples(
        R"(<Panel script="QRCodeDrawDemo QRCodeScanDemo" m_TextTest="Star" QRCodeText="hello"><Column>
        <RawImage name="Card" bind="QRCode" size="360"/><RawImage bind="CameraTexture" size="100"/><Text name="Found" bind="text"/>
        <Button name="Draw" bind="DrawButton" style="small"/><Button name="Scan" bind="Sacnning" style="small"/>
        </Column></Panel>)",
        "Samples", "Samples");
    samples.Instantiate(UIMgr::S().uiRoot()->panelRoot());
    RunFrames(2);
    Tap("Draw");
    Tap("Scan");
    EXPECT_TRUE(WasLogged("no camera"));

    QRCodeScanDemo::openCamera = [] { return Scene::Find("Card")->GetComponent<RawImage>()->texture(); };
    Tap("Scan");
    RunFrames();
    QRCodeScanDemo::openCamera = nullptr;
    EXPECT_EQ(Scene::Find("Found")->GetComponent<Text>()->text(), "hello");
}

using ActivationReport = PlatformTest;

TEST_F(ActivationReport, IsSignedWithTheNetworksTimeAndSentOnce) {
    TestServer server(TestServer::Tls::Valid);
    server.Serve("/time", [](const auto&) {
        return TestServer::Answer{.headers = {{"Date", "Thu, 01 Jan 2015 00:00:10 GMT"}}};
    });
    server.Serve("/ip", "203.0.113.9");
    server.Serve("/api/ad/union/activate_event", "thanks");
    TrafficConfig& config = SDKConfig::S().dataAnalysisConfig.trafficConfig;
    config.secure_key = "k钥";
    config.user_id = 1LL << 40;
    config.reportUrl = server.Url();
    config.ipUrl = server.Url("/ip");
    config.timeUrl = server.Url("/time");
    Device::SetChannel("oppo");

    TrafficJudge::S().Init();
    ASSERT_TRUE(RunUntilLogged("PostDataCallBackthanks"));
    TrafficJudge::S().Init();
    ASSERT_EQ(server.requests().size(), 3u);

    const Json body = Json::Parse(server.requests().back().body);
    EXPECT_EQ(body["timestamp"].AsInteger(), 1420070407);
    EXPECT_EQ(body["user_id"].AsInteger(), 1LL << 40);
    EXPECT_EQ(body["channel"].AsInteger(), 3);
    EXPECT_EQ(body["device"]["ip"].AsString(), "203.0.113.9");
    EXPECT_THAT(DefineUA::UAANDROID(), testing::Contains(body["device"]["ua"].AsString()));
    const std::string signedText = Concat("k?1420070407", body["nonce"].AsInteger());
    EXPECT_EQ(body["sign"].AsString(), ToLower(Crypto::ToHex(Crypto::Hash(Crypto::Digest::Sha1, signedText))));
    EXPECT_FALSE(WasLogged(body["sign"].AsString()) || WasLogged(body["device"]["imei"].AsString()));
}

TEST_F(ActivationReport, AsShippedItOnlySetsItsMarker) {
    TrafficJudge::S().Init();
    EXPECT_TRUE(WasLogged("PLZ CheckAllConfigRight"));
    EXPECT_EQ(Preferences::GetInt("traffic_judge_key"), 100);
}

} // namespace
