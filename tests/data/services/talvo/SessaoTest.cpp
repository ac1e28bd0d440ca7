// The login and the other questions that cross the host on their way to the ERP.

#include <gmock/gmock.h>

#include "data/access/MsgAcesso.h"
#include "data/files/MsgArquivos.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"
#include "sim/erp/Company.h"
#include "sim/erp/Simulator.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/TestCompany.h"

namespace erp = sim::erp;
namespace demo = sim::erp::demo;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class Session : public testing::Test {
protected:
    // The members are initialised before this body runs, so the company and its host exist by the
    // time the ERP is installed for it.
    Session() { erp::Install(TestCompany::kName); }

    TestCompany company{Host::Real};
    // Must stay declared after `company`, because members are initialised in the order of their
    // declaration and this one is taken from it.
    CCFBufferDados& data = company.Server();
};

CCFDadosUsuario Credentials(std::string_view login, std::string_view password) {
    CCFDadosUsuario user;
    user.SetApelido(login);
    user.SetSenha(password);
    return user;
}

}  // namespace

TEST_F(Session, GoesFromTheListOfCompaniesToItsEndWithoutAnyTable) {
    StartTrace();
    // A connection started with an empty identity: the list of companies and the login have to
    // work before a company is chosen.
    CCFBufferDados nobody;
    ASSERT_EQ(nobody.Inicializa({}, false), S_OK);
    CCFArray<CCFDadosBaseDados> companies;
    ASSERT_EQ(nobody.GetListaEmpresas(&companies), S_OK);
    ASSERT_EQ(companies.GetSize(), 1);
    EXPECT_EQ(companies[0].GetEmpresa(), TestCompany::kName);

    CCFDadosUsuario user = Credentials(demo::kCashier.login, demo::kCashier.password);
    ASSERT_EQ(nobody.FazLogin(TestCompany::Identity(0), &user), S_OK);
    // Both keys are compared with the ERP's own, since no table was imported here that could give
    // the user a local one. For the same reason no branch counts as active.
    EXPECT_EQ(user.GetPonteiroUsuario(), demo::kCashier.key);
    EXPECT_EQ(user.GetPonteiroTalvoVendedor(), demo::kSeller.key);
    EXPECT_EQ(user.GetQuantidadeFilialAtiva(), 0);
    // The trace has to reach the end of the login, which shows that the password had its chance to
    // be written, and still must not contain it.
    EXPECT_THAT(ReadTrace(), AllOf(HasSubstr("Quantidade de empresas: 1"), HasSubstr("Fim login"),
                                   Not(HasSubstr(demo::kCashier.password))));

    CCFDadosInicializacaoIn request;
    request.SetEmpresa(TestCompany::kName);
    request.SetPonteiroUsuario(demo::kSupervisor.key);
    CCFDadosInicializacaoOut answer;
    ASSERT_EQ(data.GetRazaoSocial(&request, &answer), S_OK);
    EXPECT_EQ(answer.GetRazaoSocial(), demo::kCompanyName);
    // The log starts just before the session is ended, so the call found in it can't come from the
    // login above.
    erp::StartCallLog();
    EXPECT_EQ(data.EncerraSessao(), S_OK);
    EXPECT_THAT(erp::TakeCalls(), testing::Contains("EncerraSessao"));
}

TEST_F(Session, NobodyLogsInWithAWrongPasswordOrThroughAnErpThatFailsSilently) {
    const CCFDadosUsuario wrong = Credentials(demo::kCashier.login, "errada");
    // A copy of the request goes in, because FazLogin fills the record that it gets. Comparing it
    // with `wrong` afterwards shows that a refused login changed no field, not even the password.
    CCFDadosUsuario user = wrong;
    EXPECT_TRUE(Failed(data.FazLogin(TestCompany::Identity(0), &user)));
    EXPECT_TRUE(user == wrong);
    EXPECT_NE(data.GetUltimoErro()->GetMensagemErro(), "");
    EXPECT_EQ(data.GetUltimoErro()->GetCodigoServidor(), CodigoServidor::ConexaoTalvo);

    // An empty complaint makes the call fail without a reason. The fault is injected once and both
    // the login and the question about the till number below have to end in E_UNEXPECTED, so
    // neither may take the silence for success.
    erp::Inject({.call = "Inicializa", .complaint = {}});
    user = Credentials(demo::kCashier.login, demo::kCashier.password);
    EXPECT_EQ(data.FazLogin(TestCompany::Identity(0), &user), E_UNEXPECTED);
    EXPECT_EQ(user.GetPonteiroUsuario(), 0u);
    uint32_t taken = 0;
    EXPECT_EQ(data.ExisteNumeroCaixaECF({}, &taken), E_UNEXPECTED);
}

TEST_F(Session, AFailedListOfCompaniesBringsTheErpsReasonAndKeepsTheOldList) {
    erp::Inject({.call = "GetEmpresas", .complaint = erp::Complaint::Failure("Banco parado")});
    // Two blank records stand for a list fetched earlier. A failure must neither empty it nor
    // replace it, so its size is still 2 at the end.
    CCFArray<CCFDadosBaseDados> companies{{}, {}};
    EXPECT_EQ(data.GetListaEmpresas(&companies), E_FAIL);
    EXPECT_EQ(data.GetUltimoErro()->GetMensagemErro(), "Banco parado");
    EXPECT_EQ(companies.GetSize(), 2);
}

TEST_F(Session, TheLogoAndTheCertificateAreAskedForByTheBranchsErpKey) {
    // The caller names the branch by its local key, while the certificate and the logo are stored
    // in the ERP under demo::kMainBranch.key. The service has to translate the one into the other
    // through this record.
    const uint32_t branch = company.Tables().Add(Catalogo::Filial, {.ulPonteiroTalvoFilial = demo::kMainBranch.key});
    CCFDadosCertificado certificate;
    EXPECT_EQ(data.GetCertificadoFilial(branch, &certificate), S_OK) << "having none is no failure";
    EXPECT_TRUE(certificate == CCFDadosCertificado());

    // The length of 3 is given because a string built from the literal alone would end at the zero
    // byte. The content must come back with all three bytes, so nothing on the way may treat it as
    // text.
    WriteTestFile(TestPath("loja.pfx"), std::string("a\0b", 3));
    erp::SetCertificate(demo::kMainBranch.key, TestPath("loja.pfx"), "segredo");
    ASSERT_EQ(data.GetCertificadoFilial(branch, &certificate), S_OK);
    const CCFDono<_REG_CF_CERTIFICADOPS> record(certificate);
    EXPECT_THAT(LeLista(record, &_REG_CF_CERTIFICADOPS::pDadosCertificado), ElementsAre('a', '\0', 'b'));
    // One comparison covers two fields: the file name comes back without its folder, followed by
    // the password.
    EXPECT_EQ(certificate.GetNomeArquivo() + certificate.GetSenha(), "loja.pfxsegredo");
    EXPECT_EQ(certificate.GetPonteiroFilial(), branch);

    WriteTestFile(TestPath("logo.bmp"), "BM");
    erp::Change([](erp::Json& shop) { shop["branches"][0]["logo"] = TestPath("logo.bmp"); });
    CCFArray<uint8_t> logo;
    ASSERT_EQ(data.GetLogoFilial(branch, &logo), S_OK);
    EXPECT_THAT(logo, ElementsAre('B', 'M'));

    // From here on a branch that has an ERP key fails, while one added without a key still
    // succeeds, as the ERP isn't asked about it.
    erp::InstallLibrary("");
    EXPECT_EQ(data.GetCertificadoFilial(company.Tables().Add(Catalogo::Filial, {}), &certificate), S_OK)
        << "a branch without a key needs no ERP";
    EXPECT_TRUE(Failed(data.GetCertificadoFilial(branch, &certificate)));
}

TEST_F(Session, TillNumbersAndSuppliersAreTheErpsToTell) {
    CCFDadosEmissorECF printer;
    printer.SetNroCaixa(demo::kPrinter.till);
    // Puts the second printer in the first one's branch, so that the two can compete for the same
    // till number.
    erp::Change([](erp::Json& shop) { shop["printers"][1]["PonteiroFilial"] = demo::kMainBranch.key; });
    uint32_t taken = 0;
    for (const uint32_t key : {demo::kPrinter.key, demo::kSecondPrinter.key}) {
        printer.SetPonteiroTalvoECF(key);
        ASSERT_EQ(data.ExisteNumeroCaixaECF(printer, &taken), S_OK);
        // The till number asked about is the first printer's. Asked for that printer it isn't
        // taken, as its own number is no conflict; asked for the second printer it is.
        EXPECT_EQ(taken != 0, key != demo::kPrinter.key);
    }

    CCFDadosCliente supplier;
    ASSERT_EQ(data.GetFornecedor(demo::kSupplier.key, &supplier), S_OK);
    EXPECT_EQ(supplier.GetNome(), demo::kSupplier.name);
    // A supplier comes straight from the ERP and has no record in the customers' table, so its
    // local key stays 0.
    EXPECT_EQ(supplier.GetPonteiroCliente(), 0u);
    CServidorConexaoTalvo onReplica;
    // The mark of the local base is enough for the refusal: this service was never started, and
    // the answer is still that the question is forbidden there.
    onReplica.SetBaseLocal(true);
    EXPECT_EQ(onReplica.GetFornecedor(demo::kSupplier.key, &supplier.GetDados()), Falha(Msg::ProibidoNaBaseLocal));
}

// The service itself, as a peer reaches it: what is handed in to be filled comes back empty from a failure, not with
// what an earlier call left in it.
TEST_F(Session, AFailureHandsBackEmptyOutputs) {
    const uint32_t branch = company.Tables().Add(Catalogo::Filial, {.ulPonteiroTalvoFilial = demo::kMainBranch.key});
    const auto filled = [](auto record) {
        // Dirties the first 16 bytes, or the whole record when it is shorter, so that an output
        // which the service leaves untouched can't pass for an empty one. The record is taken by
        // value, and the dirtied copy is returned.
        std::memset(&record, 0x41, sizeof record < 16 ? sizeof record : 16);
        return record;
    };
    const auto empty = [](const auto& record) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        // Looks at every byte of the record, padding included, so a service that clears field by
        // field could fail here.
        return std::all_of(bytes, bytes + sizeof record, [](uint8_t b) { return b == 0; });
    };

    CServidorConexaoTalvo idle;  // not started
    auto permissions = filled(_REG_CF_USUARIO_PERMISSAOPS{});
    EXPECT_EQ(idle.LePermissaoUsuario(1, &permissions), MakeResult(0x800407C6));
    EXPECT_TRUE(empty(permissions));
    EXPECT_EQ(idle.GravaPermissaoUsuario(0, {}), MakeResult(0x800407C6)) << "not started comes first";

    CServidorConexaoTalvo service;
    ASSERT_EQ(service.Inicializa(TestCompany::Identity()), S_OK);
    auto found = filled(_REG_CF_FILIALPS{});
    // The branch was just added at the end of its table, so the next key lies past the last
    // record.
    EXPECT_EQ(service.LeFilial(branch + 1, &found), Falha(Msg::FimDeArquivo));
    EXPECT_TRUE(empty(found));
    auto certificate = filled(_REG_CF_CERTIFICADOPS{});
    EXPECT_EQ(service.GetCertificadoFilial(branch + 1, &certificate), Falha(Msg::FimDeArquivo));
    EXPECT_TRUE(empty(certificate));
    // A count of 3 with no list behind it: were it left in place after a failure, the caller would
    // walk through three users that don't exist.
    auto users = _REG_CF_LISTA_USUARIOPS{.ulQuantidade = 3};
    // The same call gave the idle service another error above, because being started is checked
    // before the key. Here the service runs, and key 0 itself is refused.
    EXPECT_EQ(service.GravaPermissaoUsuario(0, {}), E_INVALIDARG) << "the header is nobody's";
    EXPECT_EQ(idle.BuscaUsuario({}, &users), Falha(Msg::EmpresaSemDiretorio));
    EXPECT_TRUE(empty(users));

    erp::Inject({.call = "Inicializa", .complaint = {}});
    auto user = filled(_REG_CF_USUARIOPS{});
    _REG_CF_RETORNO_ERROPS reason{};
    EXPECT_EQ(service.FazLogin(TestCompany::Identity(0).GetDados(), {}, &user, &reason), E_UNEXPECTED);
    EXPECT_TRUE(empty(user));

    CServidorConexaoTalvo onReplica;
    onReplica.SetBaseLocal(true);
    auto supplier = filled(_REG_CF_CLIENTEPS{});
    EXPECT_EQ(onReplica.GetFornecedor(demo::kSupplier.key, &supplier), Falha(Msg::ProibidoNaBaseLocal));
    EXPECT_TRUE(empty(supplier));
}

TEST_F(Session, AnImportTellsItsFailureAndLeavesTheErrorRecordAloneOnSuccess) {
    CServidorConexaoTalvo service;
    ASSERT_EQ(service.Inicializa(TestCompany::Identity()), S_OK);
    // The 7 is a marker. It must survive a successful import, which shows that the record isn't
    // touched, and give way to 0 when the failure below is written over it.
    _REG_CF_RETORNO_ERROPS reason{.ulCodigoErro = 7};
    ASSERT_EQ(service.AtualizaDados(&reason, FlagCadastro::Equipamentos), S_OK);
    EXPECT_EQ(reason.ulCodigoErro, 7u);

    // A library that fails without saying why still leaves the failure in the record.
    erp::Inject({.call = "GetListaEquipamentos", .complaint = {}});
    const HRESULT hr = service.AtualizaDados(&reason, FlagCadastro::Equipamentos);
    EXPECT_TRUE(Failed(hr));
    EXPECT_EQ(reason.hr, hr);
    EXPECT_EQ(reason.ulCodigoErro, 0u);
}
