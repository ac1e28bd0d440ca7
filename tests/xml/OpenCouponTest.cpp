/*
 * Tests how a till's open coupon is kept in a sealed XML file named after the printer's serial
 * number. The fixture saves a coupon with its properties filled before each test, and the tests
 * then read the file back, edit or damage it, make a write fail, or build a sealed document by
 * hand. Filled coupons show a property that is lost or swapped, while SoldCoupon has fixed values
 * because its file is compared byte by byte. The path, the saved coupon and the one read into are
 * shared through the fixture, so each read replaces the result of the one before.
 */
#include <random>

#include <gmock/gmock.h>

#include "base/Codigos.h"
#include "base/settings/Paths.h"
#include "base/text/Texto.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "platform/FileSystem.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/TestRoot.h"
#include "xml/CFGeradorXMLCupomFiscal.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Becomes part of the file's name, CFBE01.xml.
constexpr const char* kSerial = "BE01";

// No two fields alike and none zero, so that one that is lost or swapped shows.
template <class D>
D Filled() {
    // Each record type has its own generator, which goes on from call to call, so the two items of
    // one coupon differ. The default seed makes the sequence the same in each run.
    static std::minstd_rand random;
    D data;
    auto& record = data.GetDados();
    // Each byte becomes a letter from 'A' to 'Z', so no byte is zero and signed integers come out
    // positive: four times 'A' is 0x41414141, or 1094795585. Text fields are left without a
    // terminator, which the callers add with Terminate.
    for (std::byte& byte : std::as_writable_bytes(std::span(&record, 1)))
        byte = std::byte('A' + random() % 26);
    Descreve<typename D::Registro>().Esquece(&record);
    std::ranges::fill(record.cFiller, 0);
    // Only some records have this pointer. Filled with letters it would point nowhere, so it is
    // cleared where it exists.
    if constexpr (requires { record.pFillerPtr; })
        record.pFillerPtr = nullptr;
    return data;
}

// Takes arrays by reference so that the compiler knows each length: a char[5] keeps four letters
// and ends in a null. A pointer would not compile.
template <size_t... N>
void Terminate(char (&... fields)[N]) {
    ((fields[N - 1] = '\0'), ...);
}

CCFDadosCupomTEF Transaction() {
    auto transaction = Filled<CCFDadosCupomTEF>();
    auto& r = transaction.GetDados();
    Terminate(r.szRedeAdquirente, r.szNSU, r.szCodigoAutenticacao, r.szCodigoAutorizacao, r.szCodigoControle,
              r.szNomeCartaoAdministradora);
    // Fields that the file does not keep would come back without their letters, so they are zeroed
    // here and in the functions below.
    r.cStatusConfirmacao = r.cViasComprovante = 0;
    transaction.SetNumeroIdentificacao(-987);
    // Quotes, tags, an empty line, lines of blanks only and a leading indent: what an XML reader
    // tends to trim or misread has to come back exactly.
    transaction.SetListaViaUnica({"\"  TRANSAÇÃO <APROVADA> \"", "", "    ", "   recuada", " \r\n\t"});
    // Looks like a character reference and the end of a CDATA section, but has to be kept as plain
    // text.
    transaction.AdicionaCupomReduzido("&#x41; & ]]> 'r'");
    transaction.AdicionaViaCliente("cliente");
    // The length of 8 is given because the text holds a null: from the literal alone the string
    // would end after "com".
    transaction.AdicionaViaEstabelecimento(std::string("com\0nulo", 8));
    return transaction;
}

CCFDadosCupomItem Item() {
    auto item = Filled<CCFDadosCupomItem>();
    auto& r = item.GetDados();
    Terminate(r.szCodigoAliquota, r.szCodigoSituacaoTributaria, r.szCodigoCFOP);
    r.vVlrTotalAproxTributos = r.vVlrAproxTributosFederais = r.vVlrAproxTributosRegionais = r.vVlrPis = r.vVlrCofins =
        0;
    r.vVlrDescontoRateioKit = r.vVlrDescontoRateioCondicao = r.vVlrDescontoRateioEspecial = 0;
    r.ulPonteiroKit = r.usCodigoTipoItem = r.cIntegradoEstoque = 0;
    item.SetCodigoCSOSN("");
    item.SetCodigoTributacaoSaidaIPI("");
    // The dash and the euro sign are in Windows-1252 but not in ISO-8859-1.
    item.SetComplemento("Pão francês, 50 g – €");

    auto batch = Filled<CCFDadosCupomItemLote>();
    batch.GetDados().vPIUnitario = batch.GetDados().ulPonteiroTalvoControleFCI = batch.GetDados().ucConteudoImportado =
        0;
    item.AdicionaLote(batch);
    return item;
}

CCFDadosCupomPagamento Payment() {
    auto cheque = Filled<CCFDadosCupomCheque>();
    auto& r = cheque.GetDados();
    Terminate(r.szCodigoBanco, r.szNumeroAgencia, r.szNumeroConta, r.szNumeroCheque, r.szCpfCnpj, r.szTelefone,
              r.szDigitoAgencia, r.szDigitoConta);
    r.ulPonteiroUsuario = r.ulDataRetirada = r.ulHoraRetirada = r.ulPosicao = r.cRetirado = r.cRetiradoBaseCentral = 0;
    cheque.SetMensagem("bom para 10/01");
    cheque.SetNomeTitular("João");
    cheque.SetNomeFavorecido("Mercado");

    auto form = Filled<CCFDadosCupomFormaPagamento>();
    form.GetDados().ulSequenciaFormaPagto = form.GetDados().cPagamentoCancelado = 0;
    form.AdicionaIndiceParcela(Filled<CCFDadosCupomIndiceParcelaPagto>());
    // The deepest nesting of the coupon: its payment holds a form, and the form holds a
    // transaction with lists of lines of its own.
    form.AdicionaDadosTEF(Transaction());
    form.AdicionaDadosCheque(cheque);

    auto payment = Filled<CCFDadosCupomPagamento>();
    payment.AdicionaParcela(Filled<CCFDadosCupomParcela>());
    payment.AdicionaFormaPagamento(form);
    return payment;
}

// With every property that the file keeps, and no other.
CCFDadosCupom OpenCoupon() {
    auto coupon = Filled<CCFDadosCupom>();
    auto& r = coupon.GetDados();
    r.vVlrTotalPis = r.vVlrTotalCofins = 0;
    r.ulChaveCompostaCupomFiscal = r.ulChaveCompostaIntegracao = r.llChaveQuemGerou = 0;
    r.ulPonteiroUsuario = r.ulPonteiroUsuarioCancelamento = r.cOrigemCIC = r.cDescontoAutorizado = 0;
    r.cIntegradoBaseCentral = r.cIntegradoFiscal = r.cIntegradoContabil = r.cIntegradoFinanceiro = 0;
    r.cIntegradoEstoque = r.ucIntegradoIntranetZafirela = r.ucPossuiTrocoCartao = 0;
    // Written as -1, since the file shows the number as signed, and has to be read back as the
    // same unsigned value.
    coupon.SetNumeroCOO(UINT32_MAX);
    // The file shows this key like an amount with four decimals, so 5 is written as 0,0005.
    coupon.SetChaveCompostaPVDAV(5);
    coupon.SetUltimaOperacaoRealizada(7);
    coupon.SetCupomFiscalAberto(1);
    coupon.SetEmissaoConcluidaPVDAV(2);
    coupon.SetMensagem("  Obrigado,\r\nvolte sempre! ");

    auto buyer = Filled<CCFDadosCupomDadosCliente>();
    Terminate(buyer.GetDados().szCpfCnpj, buyer.GetDados().szUF);
    buyer.SetNomeCliente("Conceição");
    buyer.SetEnderecoCliente("Rua A");
    buyer.SetBairroCliente("Centro");
    buyer.SetComplementoCliente("Fundos");
    buyer.SetMunicipioCliente("Florianópolis");

    coupon.SetListaItem({Item(), Item()});
    coupon.AdicionaPagamento(Payment());
    coupon.AdicionaCliente(buyer);
    coupon.AdicionaNotaFiscal(Filled<CCFDadosCupomNotaFiscal>());
    coupon.AdicionaItemEspelho(Filled<CCFDadosCupomEspelho>());
    coupon.AdicionaTransacaoAdministrativaTEF(Transaction());
    return coupon;
}

// A sale as a till keeps it: three items, the second discounted and the third cancelled, paid in two instalments.
CCFDadosCupom SoldCoupon() {
    CCFDadosCupom coupon;
    coupon.SetNumeroCOO(1234);
    coupon.SetNumeroCCF(567);
    coupon.SetDataEmissao(20261231);
    coupon.SetHoraEmissao(93015);
    coupon.SetUltimaOperacaoRealizada(3);
    coupon.SetCupomFiscalAberto(1);
    coupon.SetMensagem("Troca em até 7 dias <loja & cia>\r\nObrigado");
    const auto item = [&](uint32_t number, CURRENCY price, CURRENCY discount, uint8_t state) {
        CCFDadosCupomItem sold;
        sold.SetNumeroItem(number);
        sold.SetPonteiroProdutoServicoChave(100 + number);
        // Amounts and quantities have four implied decimals: 1'5000 is 1.5, so the items have
        // quantities of 1.5, 3 and 4.5.
        sold.SetQuantidade(1'5000 * number);
        sold.SetVlrUnitario(price);
        sold.SetVlrDescontoUnitario(discount);
        // Multiplying by number * 3 / 2 applies that quantity. For item 2, 4.50 gives a total of
        // 13.50, the discount of 0.50 gives 1.50, and 12.00 remains.
        sold.SetVlrTotalItem(price * number * 3 / 2);
        sold.SetVlrTotalDesconto(discount * number * 3 / 2);
        sold.SetVlrFinalItem((price - discount) * number * 3 / 2);
        sold.SetAliquota(18'0000);
        sold.SetCodigoAliquota("T1800");
        sold.SetCodigoCFOP("5.102");
        sold.SetSituacaoItem(state);
        sold.SetSituacaoTributaria('T');
        sold.SetComplemento(number == 3 ? "   " : "");
        coupon.AdicionaItem(sold);
        CCFDadosCupomEspelho mirror;
        mirror.SetIndiceItem(number);
        mirror.SetTipoMovimentacao(1);
        coupon.AdicionaItemEspelho(mirror);
    };
    item(1, 12'9900, 0, SituacaoItem::Emitido);
    item(2, 4'5000, 5000, SituacaoItem::Emitido);
    item(3, 7'2500, 0, SituacaoItem::Cancelado);
    // The cancelled third item is left out: 19.4850 + 13.5000 = 32.9850. Less the discount of
    // 1.5000 this is 31.4850, which is the amount to pay below and twice the instalment of
    // 15.7425.
    coupon.SetVlrTotalItens(12'9900 * 3 / 2 + 4'5000 * 3);
    coupon.SetVlrTotalDescontosItens(5000 * 3);

    CCFDadosCupomPagamento payment;
    for (const auto& [number, due] : {std::pair{1u, 20270130u}, {2u, 20270301u}}) {
        CCFDadosCupomParcela instalment;
        instalment.SetNroParcela(number);
        instalment.SetVlrParcela(15'7425);
        instalment.SetDataVencimento(due);
        payment.AdicionaParcela(instalment);
    }
    CCFDadosCupomFormaPagamento cash;
    cash.SetVlrAPagar(31'4850);
    cash.SetVlrPago(40'0000);
    cash.SetPonteiroFormaPagamento(1);
    payment.AdicionaFormaPagamento(cash);
    coupon.AdicionaPagamento(payment);
    return coupon;
}

class OpenCouponFile : public testing::Test {
protected:
    // Each test starts with the file on disk; if this save fails, the body of the test does not
    // run.
    void SetUp() override { ASSERT_TRUE(xml.GravarCupomFiscal(kSerial, &saved)); }

    // Replaces the file on disk, so a test that tries several variants makes each one from a copy
    // of the original content.
    bool Reads(const std::string& content) {
        WriteTestFile(path, content);
        return xml.LerCupomFiscal(kSerial, &read);
    }

    CCFGeradorXMLCupomFiscal xml;
    const std::string path = ConcatenaPath(GetPathInstalacao(), "CFBE01.xml");
    const CCFDadosCupom saved = OpenCoupon();
    CCFDadosCupom read;
};

}  // namespace

TEST_F(OpenCouponFile, ReadsBackEqualUntilItIsRemoved) {
    ASSERT_TRUE(xml.LerCupomFiscal(kSerial, &read));
    EXPECT_TRUE(read == saved);

    const std::string content = platform::ReadFile(path);
    // The declaration names no encoding, so letters such as those of "Conceição" stand in the file
    // as they are and not as references.
    EXPECT_THAT(content, StartsWith("<?xml version=\"1.0\" ?>\r\n<CupomFiscal>\r\n    <CF>\r\n"
                                    "        <UltimaOperacaoExecutada>7</UltimaOperacaoExecutada>\r\n"));
    EXPECT_THAT(content, HasSubstr("<NumeroCOO>-1</NumeroCOO>"));
    EXPECT_THAT(content, HasSubstr("<ChavePVDAV>0,0005</ChavePVDAV>"));
    // Positions count from 0: this is the empty second line of the transaction's list, which keeps
    // its place.
    EXPECT_THAT(content, HasSubstr("<Linha Seq=\"1\" />"));
    EXPECT_THAT(content, HasSubstr(">Conceição<"));

    EXPECT_TRUE(xml.RemoveCupomFiscal(kSerial));
    // Removing a file that is already gone succeeds, and so does reading it, which gives an empty
    // coupon. A true result therefore does not mean that a coupon was open.
    EXPECT_TRUE(xml.RemoveCupomFiscal(kSerial));
    EXPECT_TRUE(xml.LerCupomFiscal(kSerial, &read));
    EXPECT_TRUE(read == CCFDadosCupom());
}

TEST_F(OpenCouponFile, AFailedWriteLeavesThePreviousFileWhole) {
    const std::string before = platform::ReadFile(path);
    const CCFDadosCupom next;
    FailingWrites disk;
    // The first write stops after 100 bytes, as on a full disk. The second save below writes
    // everything but fails when it is synced; neither may touch the file under its real name.
    disk.FailWrite(1, {.bytesWritten = 100});
    EXPECT_FALSE(xml.GravarCupomFiscal(kSerial, &next));
    EXPECT_EQ(xml.GetFalhaGravacao(), "O arquivo " + path +
                                          " não foi gravado: O disco está cheio. Libere espaço e "
                                          "tente novamente.");
    disk.FailSync(1);
    EXPECT_FALSE(xml.GravarCupomFiscal(kSerial, &next));
    EXPECT_THAT(xml.GetFalhaGravacao(), HasSubstr("O disco falhou"));

    ASSERT_TRUE(xml.LerCupomFiscal(kSerial, &read));
    EXPECT_TRUE(read == saved);
    // Beside the file, the spare that each save fills and trades names with.
    EXPECT_THAT(platform::ListFiles(GetPathInstalacao(), "*CFBE01*"),
                testing::ElementsAre(".CFBE01.xml.tmp", "CFBE01.xml"));
    // The planned failures are used up, so this save succeeds. It trades the names, which leaves
    // the previous content in the spare file.
    EXPECT_TRUE(xml.GravarCupomFiscal(kSerial, &next));
    EXPECT_EQ(xml.GetFalhaGravacao(), "") << "a success leaves no failure behind";
    EXPECT_EQ(platform::ReadFile(ConcatenaPath(GetPathInstalacao(), ".CFBE01.xml.tmp")), before);
    // Removes the spare as well, so that nothing of the sale stays in the folder.
    EXPECT_TRUE(xml.RemoveCupomFiscal(kSerial));
    EXPECT_THAT(platform::ListFiles(GetPathInstalacao(), "*CFBE01*"), testing::IsEmpty());
}

TEST_F(OpenCouponFile, AnEditFailsTheSealButAnotherLayoutDoesNot) {
    const std::string content = platform::ReadFile(path);
    // Line breaks and indentation between the tags, and the case of the seal's tag, are not
    // covered by the seal.
    EXPECT_TRUE(Reads(Substitui(Substitui(content, ">\r\n", ">\n\n\t"), "MD5>", "md5>")));
    EXPECT_TRUE(read == saved);

    // A changed value, a changed position and a seal under an unknown tag name are each refused,
    // and the coupon is left empty.
    for (const auto& [from, to] : {std::pair{">0,0005<", ">0,0006<"}, {"Seq=\"1\"", "Seq=\"2\""}, {"MD5>", "MD6>"}}) {
        EXPECT_FALSE(Reads(Substitui(content, from, to))) << to;
        EXPECT_TRUE(read == CCFDadosCupom());
    }
}

TEST_F(OpenCouponFile, DamageIsAnErrorAndNeverACrash) {
    const std::string content = platform::ReadFile(path);
    std::minstd_rand random;
    // Samples a place every 97 bytes and stays clear of the last 20, where a cut might take
    // nothing but layout.
    for (size_t length = 0; length + 20 < content.size(); length += 97) {
        EXPECT_FALSE(Reads(content.substr(0, length))) << length;
        std::string garbled = content;
        garbled[length] = static_cast<char>(random());
        // The random byte may match the one it replaces or fall where only layout stands, so a
        // read may succeed, but then it must give the saved coupon.
        EXPECT_TRUE(!Reads(garbled) || read == saved) << length;
    }

    std::string deep;
    // Makes 200,000 open elements inside one another, which would exhaust the stack of a reader
    // that recursed without a limit. The "/>" inside the quotes must not be taken for the end of a
    // tag.
    for (int i = 0; i < 200'000; ++i)
        deep += "<a b='/>'>";
    EXPECT_FALSE(Reads(deep));
}

TEST_F(OpenCouponFile, EntriesOutOfSequenceAreRefusedEvenUnderASeal) {
    TiXmlElement* items = CCFGeradorXML::AdicionarElemento("listaitens", xml.IniciarDocumento("Outro", "1.0", ""));
    // Position 1 is skipped. The document is sealed properly below, so only the gap can be the
    // reason for refusing it.
    for (const uint32_t position : {0, 2})
        CCFGeradorXML::AdicionarAtributo("Seq", position, CCFGeradorXML::AdicionarElemento("item", items));
    ASSERT_TRUE(xml.GravarArquivo(path, true));

    EXPECT_FALSE(xml.LerCupomFiscal(kSerial, &read));
    // The entry at position 0 was taken before the gap was met: unlike a broken seal, this failure
    // leaves a partly filled coupon.
    EXPECT_EQ(read.GetQuantidadeItem(), 1);
}

// A position that is not a decimal number counts as 0, so it can stand only first in its list.
TEST_F(OpenCouponFile, APositionThatIsNotANumberCountsAsZero) {
    // "0x" and "+0" count as 0 and fit the first place. "1x", " 1" and "0x1" also count as 0, but
    // they stand second, where 1 is expected, so the file is refused.
    for (const auto& [first, second, reads] : {std::tuple{"0x", "1", true},
                                               {"0", "1x", false},
                                               {"+0", "1", true},
                                               {"0", " 1", false},
                                               {"0", "0x1", false}}) {
        TiXmlElement* items = CCFGeradorXML::AdicionarElemento("listaitens", xml.IniciarDocumento("Outro", "1.0", ""));
        for (const char* position : {first, second})
            CCFGeradorXML::AdicionarAtributo("Seq", position, CCFGeradorXML::AdicionarElemento("item", items));
        ASSERT_TRUE(xml.GravarArquivo(path, true));
        EXPECT_EQ(xml.LerCupomFiscal(kSerial, &read), reads) << first << " " << second;
    }
}

TEST_F(OpenCouponFile, ASerialNumberCannotLeadOutOfTheFolder) {
    // With this folder in place, the name CF/../CFBE01.xml would lead to the saved file and
    // CF/x.xml could be created, so the refusal has to come from the serial number itself and not
    // from a missing folder.
    platform::CreateFolder(ConcatenaPath(GetPathInstalacao(), "CF"));
    for (const char* serial : {"/../CFBE01", "\\..\\CFBE01", "/x"}) {
        EXPECT_FALSE(xml.GravarCupomFiscal(serial, &saved));
        EXPECT_FALSE(xml.LerCupomFiscal(serial, &read));
        EXPECT_FALSE(xml.RemoveCupomFiscal(serial));
    }
}

// Tills that stopped in the middle of a sale take it up again from the file that they left, so its bytes stay as they
// were.
TEST_F(OpenCouponFile, ASaleIsSavedInTheBytesOfEarlierReleases) {
    const CCFDadosCupom sale = SoldCoupon();
    ASSERT_TRUE(xml.GravarCupomFiscal(kSerial, &sale));
    // The second save goes over an existing file, and its bytes must not depend on what was there.
    ASSERT_TRUE(xml.GravarCupomFiscal(kSerial, &sale)) << "saved again over itself";
    EXPECT_EQ(platform::ReadFile(path), platform::ReadFile(SourcePath("tests/xml/cases/open-coupon.xml")));
    ASSERT_TRUE(xml.LerCupomFiscal(kSerial, &read));
    EXPECT_TRUE(read == sale);
}
