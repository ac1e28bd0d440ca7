/*
 * Holds the table of drivers that the parameterized tests run over, and the helpers that connect a
 * printer, build its records and turn results into codes. A test's SetUp calls Connect first,
 * since Item and Paths ask the connected printer for rates, serial number and time. Results go
 * back through CodeOf, on which Ran builds the check for operations that a driver may not support.
 */
#include "tests/printer/PrinterFixture.h"

#include "base/money/Moeda.h"
#include "tests/support/TestRoot.h"

// Built on the first call, whichever source file makes it, so no order of static initialization
// matters. A set left out of a row is empty, which means that the driver supports, reports or
// checks everything. The strings must match what the tests pass to Ran, Reports and Checks to the
// letter: "ulCOOInicial" is absent from the Sweda row, so the fiscal day expects 501 from it, and
// 0 from the Elgin, which lists it.
const std::vector<Driver>& Drivers() {
    static const std::vector<Driver> drivers{
        {.name = "Bematech",
         .model = Model::Bematech,
         .library = "BemaFI32.so",
         .unreported = {"vVendaBruta", "ulCOOInicial"},
         .refused = 59,
         .prefix = "Bematech_FI_",
         .statusCalls = {"VerificaEstadoImpressoraMFD", "FlagsFiscais"},
         .lastReductionCall = "DadosUltimaReducaoMFD",
         .otherReplyCalls = {"RetornoAliquotas", "VerificaIndiceAliquotasIss", "VerificaFormasPagamentoMFD",
                             "VerificaTotalizadoresNaoFiscaisMFD", "VerificaRelatorioGerencialMFD", "DataHoraReducao",
                             "DataHoraGravacaoUsuarioSWBasicoMFAdicional", "NumeroSerieMFD", "GrandeTotal"}},
        {.name = "Bematech0909",
         .model = Model::Bematech0909,
         .library = "BemaFI32.so",
         .unreported = {"TotalizadorNaoFiscal"},
         .refused = 59,
         .prefix = "Bematech_FI_",
         .statusCalls = {"VerificaEstadoImpressora", "FlagsFiscais"},
         .lastReductionCall = "DadosUltimaReducaoCV0909",
         .otherReplyCalls = {"RetornoAliquotasCV0909", "DadosUltimaReducaoMFD"}},
        {.name = "Elgin",
         .model = Model::Elgin,
         .library = "Elgin.so",
         .unsupported = {"AcrescimoDescontoItem", "GerarArquivoLMFBinario", "GerarArquivoLMFBinarioTotal",
                         "GerarArquivoTDMCotepe", "ProgramaHorarioVerao", "CodigoNacionalIdentificacaoECF"},
         .unreported = {"vVendaBruta", "ulCOOInicial", "ulDataReducao", "GetDescontos", "GetValorPagoCupomAberto",
                        "NumeroComprovanteCredito", "VerificaRelatoriosGerenciais"},
         .refused = 68,
         .prefix = "Elgin_",
         .statusCalls = {"VerificaEstadoImpressoraMFD", "FlagsFiscais"},
         .lastReductionCall = "DadosUltimaReducaoMFD",
         .otherReplyCalls = {"RetornoAliquotas", "VerificaIndiceAliquotasICMS", "ValorTotalizadorNaoFiscalMFD",
                             "VerificaTotalizadoresNaoFiscaisMFD", "DataHoraSoftwareBasico", "NumeroSerie",
                             "GrandeTotal", "VendaBruta"}},
        {.name = "Daruma",
         .model = Model::Daruma,
         .library = "DarumaFrameWork.so",
         .unsupported = {"Autenticar", "GerarArquivoLMFBinario", "GerarArquivoMFDBinario",
                         "ImprimeConfiguracoesImpressora", "VerificaTipoImpressora", "ProgramaCaracterAutenticacao",
                         "RelatorioTipo60Analitico", "RelatorioTipo60Mestre"},
         .unreported = {"vVendaBruta", "ulCOOInicial", "ulDataReducao", "cVinculado", "cErroMemoriaTrabalho"},
         .unchecked = {"m_numeroSerie"},
         .refused = 60,
         .statusCalls = {"rStatusImpressora_ECF_Daruma", "rCFVerificarStatus_ECF_Daruma",
                         "rRetornarInformacao_ECF_Daruma", "rStatusImpressoraBinario_ECF_Daruma"},
         .lastReductionCall = "rRetornarDadosReducaoZ_ECF_Daruma",
         .otherReplyCalls = {"rLerAliquotas_ECF_Daruma", "rLerCNF_ECF_Daruma", "rLerRG_ECF_Daruma",
                             "rRetornarInformacao_ECF_Daruma", "rStatusImpressora_ECF_Daruma"}},
        {.name = "Epson",
         .model = Model::Epson,
         .library = "InterfaceEpson.so",
         .unsupported = {"Autenticar", "ImprimeConfiguracoesImpressora", "VerificaTipoImpressora",
                         "ProgramaCaracterAutenticacao", "RelatorioTipo60Analitico", "RelatorioTipo60Mestre"},
         .unreported = {"vVendaBruta", "ulCOOInicial", "ulDataReducao", "IndicadorMFAdicional"},
         .unchecked = {"ulCOO", "TipoIntervalo"},
         .refused = 59,
         .prefix = "EPSON_",
         .statusCalls = {"Obter_Estado_ImpressoraEX", "Obter_Estado_Horario_Verao"},
         .lastReductionCall = "Obter_Dados_Ultima_RZ",
         .otherReplyCalls = {"Obter_Tabela_NaoFiscais", "Obter_Tabela_Pagamentos", "Obter_Tabela_Aliquotas",
                             "Obter_Tabela_Relatorios_Gerenciais", "Obter_Estado_ImpressoraEX"}},
        {.name = "Sweda",
         .model = Model::Sweda,
         .library = "CONVECF.so",
         .unreported = {"vVendaBruta", "ulDataReducao"},
         .refused = 59,
         .prefix = "ECF_",
         .statusCalls = {"VerificaEstadoImpressoraMFD", "FlagsFiscais"},
         .lastReductionCall = "DadosUltimaReducaoMFD",
         .otherReplyCalls = {"LerAliquotasComIndice", "VerificaFormasPagamento", "InicioFimCOOsMFD"}},
    };
    return drivers;
}

// Covers the tests written on EveryDriver itself; a fixture derived from it, such as FiscalDay,
// needs its own instantiation. The test names end in what PrintTo writes, so a driver's name must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Printer, EveryDriver, testing::ValuesIn(Drivers()), testing::PrintToStringParamName());

void PrinterFixture::Connect(Model model) {
    // The simulated model has to be in place before the facade connects to it. If the assertion
    // below fails during SetUp, the framework skips the test's body.
    sim::ecf::Install(model);
    ASSERT_EQ(CodeOf(printer_.InstanciarImpressora(Maker::Configurado)), 0u);
}

// The tax text must not be empty, as its first character decides the tax situation and whether
// this is a product or a service. The decimals follow from the values: a quantity of 2 gets 0 and
// 1,255 gets 3; a price of 4,99 gets 2 and 2,999 gets 3.
REG_PXPRINT_CUPOM_FISCAL_ITEM PrinterFixture::Item(CURRENCY quantity, CURRENCY price, std::string_view tax,
                                                   CURRENCY discount) {
    REG_PXPRINT_CUPOM_FISCAL_ITEM item{.vQuantidade = quantity,
                                       .vValorUnitario = price,
                                       .vDesconto = discount,
                                       .vAliquota = ConverteTextoParaCY(tax),
                                       .ucDecimaisQuantidade = static_cast<uint8_t>(quantity % 1_cy != 0 ? 3 : 0),
                                       .ucDecimaisValorUnitario = static_cast<uint8_t>(price % 0.01_cy != 0 ? 3 : 2),
                                       .cSituacaoTributaria = tax[0],
                                       .cTipoProdutoServico = tax[0] == 'S' ? 'S' : 'P',
                                       .szUnidadeMedida = "M",
                                       .szCodigoProduto = "42",
                                       .szDescricao = "Pão"};
    // The code of a rate depends on how the printer is programmed, so it is looked up there, and a
    // printer must be connected.
    REG_PXPRINT_LISTA_ALIQUOTAS rates;
    printer_.VerificaAliquotas(&rates);
    for (const REG_PXPRINT_ALIQUOTA& rate : rates) {
        // The percentage alone is not enough, as ICMS and ISSQN could both have a rate of 5: "S5"
        // matches the one flagged as ISSQN, "T18" one that is not. Should several match, the last
        // wins. Without a match the code stays as the initializer left it.
        if (rate.vAliquota == item.vAliquota && (rate.cISSQN != 0) == (tax[0] == 'S'))
            CopiaCampo(item.szCodigoAliquota, rate.szCodigo);
    }
    return item;
}

// The amount is what the customer hands over, so it may exceed what is due and give change.
REG_PXPRINT_CUPOM_FISCAL_FORMA_PAGAMENTO PrinterFixture::Payment(std::string_view form, CURRENCY amount,
                                                                 int instalments) {
    REG_PXPRINT_CUPOM_FISCAL_FORMA_PAGAMENTO payment{.vValorPago = amount, .lQuantidadeParcelas = instalments};
    GravaCampo(payment.szNomeFormaPagamento, form);
    return payment;
}

// Stands for the coupon's first payment, in one instalment. The COO is that of the coupon, not of
// the receipt.
REG_PXPRINT_COMPROVANTE_NAO_FISCAL PrinterFixture::Receipt(std::string_view form, CURRENCY amount, uint32_t coo) {
    REG_PXPRINT_COMPROVANTE_NAO_FISCAL receipt{
        .vValor = amount, .ulCOO = coo, .ulSequenciaPagamento = 1, .usQuantidadeParcelas = 1};
    GravaCampo(receipt.szNomeFormaPagamento, form);
    return receipt;
}

CCFControlePathECF PrinterFixture::Paths() {
    CCFControlePathECF paths(TestPath(""));
    // EXPECT, because ASSERT can't be used in a function that returns a value. If the serial
    // number fails, the time is not asked for.
    EXPECT_TRUE(printer_.NumeroSerie(paths.m_numeroSerie) && printer_.DataHoraAtualImpressora(paths.m_dataHora));
    return paths;
}

// Call it right after the operation, because the facade keeps just the last error. Success gives 0
// without a look at that error, so an old one does no harm. A failure with code 0 would pass for
// success in STEP; the expectation here still marks the test as failed.
NumeroMensagem PrinterFixture::CodeOf(bool succeeded) const {
    EXPECT_TRUE(succeeded || printer_.GetCodigoUltimoErro() != 0) << "a failure without a reason";
    return succeeded ? 0 : printer_.GetCodigoUltimoErro();
}

void PrinterFixture::WatchCalls() {
    sim::ecf::Change([](State& state) { state.logCalls = true; });
    // Taking the logs and dropping them discards what came before, such as the calls made while
    // connecting.
    sim::ecf::TakeCalls();
    sim::ecf::TakeReplies();
}

bool EveryDriver::Ran(const std::string& operation, bool succeeded) {
    // An unsupported operation that succeeds fails the test too, since its code is then 0 and not
    // 53. The result goes back to the caller, which can skip checks on output that doesn't exist,
    // as with "GerarArquivoLMFBinario" on the Elgin.
    EXPECT_EQ(CodeOf(succeeded), GetParam().unsupported.contains(operation) ? 53u : 0u) << operation;
    return succeeded;
}
