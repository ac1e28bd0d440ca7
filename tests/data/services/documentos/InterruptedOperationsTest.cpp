// Each operation that writes more than one file, or more than one record that must agree, killed at each of its writes
// and sent again: it ends done once, whatever write the kill hit.

#include "base/text/Formata.h"
#include "data/records/cupom/CFDadosCupomCheque.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/empresa/CFDadosBaseDados.h"
#include "data/records/estoque/CFDadosAtualizaCtrlEstoque.h"
#include "data/records/exportacao/CFDadosExportacao.h"
#include "data/records/exportacao/CFDadosExportacaoCampo.h"
#include "data/records/mestre/CFDadosAtalho.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "data/records/mestre/CodigosAtalho.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/records/pvdav/CFDadosPVDAVRelacaoCupom.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "rules/pvdav/CFTrataDadosDAV.h"
#include "tests/data/services/documentos/DocumentsFixture.h"
#include "tests/support/data/KillAtEveryWrite.h"

namespace {

using Call = std::function<HRESULT(CCFAcesso&)>;

struct Row {
    const char* name;
    bool local;  // on the terminal's replica
    // Gives the call, after it has put in place what the call finds stored.
    std::function<Call(class Interrupted&)> prepare;
    // Whether the call is also sent again once it ended and only its answer was lost.
    bool answerLost = true;
    // Whether a till that starts again after a kill, and reads its printer's coupons and log to go on from the last,
    // must find no half operation there.
    bool tillReads = false;
    // Whether the call goes with an identity, as a caller that keeps it across its own end gives one. Not for a list of
    // several operations, whose sender sends it again as a new call once it is refused as applied in part, and which
    // the services store once by its contents; nor for a call that writes outside an operation.
    bool identified = true;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class Interrupted : public Documents, public testing::WithParamInterface<Row> {
public:
    using Documents::branch;
    using Documents::till;

    static CCFDadosControleEmissorECF LogEntry(const Till& till, uint32_t coo, uint16_t operation) {
        CCFDadosControleEmissorECF entry;
        entry.SetPonteiroECF(till.printer);
        entry.SetDataMovimentacao(till.day);
        entry.SetDataRegistro(till.day);
        entry.SetHoraRegistro(90000);
        entry.SetNumeroCOO(coo);
        entry.SetTipoOperacao(operation);
        entry.SetNumeroSerial("BE0001");
        return entry;
    }

    static CCFDadosTrocaOperador OperatorChange(const Till& till) {
        CCFDono<_REG_CF_TROCA_OPERADORPS> record;
        record.ulPonteiroECF = till.printer;
        record.ulDataTroca = till.day;
        record.ulHoraTroca = 100000;
        record.ulNumeroCOO = 40;
        record.ulPonteiroUsuarioAnterior = 1;
        record.ulPonteiroUsuarioAtual = 1;
        record.vSangria = 10_cy;
        const auto payments = AlocaLista(record, &_REG_CF_TROCA_OPERADORPS::pregPagamentos, 3);
        for (uint32_t form = 1; form <= 3; ++form)
            payments[form - 1] = {.vValor = form * 5_cy, .ulPonteiroFormaPagto = form};
        CCFDadosTrocaOperador change;
        change.CopiarDe(&record);
        return change;
    }

    // What a till reads of its printer as it starts: the coupons stored and the entries of the printer's log.
    static std::string TillsStart(CCFAcesso& road, const Till& till) {
        CCFArray<CCFDadosCupom> coupons;
        if (Failed(road.BuscaCupomFiscal({.ulPonteiroEmissorECF = till.printer, .ucDesconsiderarUsuarioFiliais = 1},
                                         &coupons, LeituraCupom::Cabecalho)))
            return "(the coupons not read)";
        std::string read = "coupons";
        for (const CCFDadosCupom& coupon : coupons)
            read += Formata(" %u/%d/%I64d", coupon.GetNumeroCOO(), coupon.GetSituacao(), coupon.GetVlrTotalAPagar());
        _REG_CF_FILTRO_LOG_COOPS filter{};
        GravaCampo(filter.szNumeroSerial, "BE0001");
        CCFArray<CCFDadosControleEmissorECF> entries;
        if (Failed(road.BuscaLogCOO(filter, &entries)))
            return read + ", (the log not read)";
        read += ", log";
        for (const CCFDadosControleEmissorECF& entry : entries)
            read += Formata(" %u/%u", entry.GetNumeroCOO(), entry.GetTipoOperacao());
        return read;
    }

    // A coupon of the till sold and stored on the server, its stock written off; with `cheque`, paid by one.
    void Sold(uint32_t coo, bool cheque = false) {
        ASSERT_OK(KillAtEveryWrite(company).Prepare(false, [&](CCFAcesso& road) {
            return Store(road, cheque ? FullCoupon(till, coo) : CashCoupon(till, coo));
        }));
    }

    // The key of a pre-sale or DAV stored on the server, the first of its month.
    uint64_t Saved(const CCFDadosPVDAV& document) {
        EXPECT_EQ(KillAtEveryWrite(company).Prepare(false,
                                                    [&](CCFAcesso& road) {
                                                        uint64_t key = 0;
                                                        uint32_t answer = 0;
                                                        return road.GravaPVDAV(0, &document, &key, &answer);
                                                    }),
                  S_OK);
        return CCFChaveComposta::DoPVDAV(till.day / 100, 1);
    }

    // The document marked as printed on the till's printer.
    void Printed(uint64_t key) {
        EXPECT_EQ(
            KillAtEveryWrite(company).Prepare(
                false, [&](CCFAcesso& road) { return road.AlteraSituacaoPVDAV(key, SituacaoPVDAV::ImpressoECF, 1); }),
            S_OK);
    }

    // The branch's settings as stored, with two discount limits more.
    CCFDadosMestreFilial BranchWithLimits() {
        CCFDadosMestreFilial settings;
        EXPECT_EQ(server.LeMestreFilial(branch, &settings,
                                        LeituraMestreFilial::Basica | LeituraMestreFilial::LimitesDesconto),
                  S_OK);
        for (const uint32_t user : {1u, 2u})
            settings.AdicionaLimiteDesconto(Make<CCFDadosLimiteDesconto>(
                {.vLimiteDesconto = user * 5_cy, .ulPonteiroUsuario = user, .ucTipoLimiteDesconto = 1}));
        return settings;
    }
};

const Row kRows[] = {
    {"ControleECFNoTerminal", true,
     [](Interrupted& t) -> Call {
         return [entry = Interrupted::LogEntry(t.till, 41, TipoOperacao::FinalizacaoCupom)](CCFAcesso& road) {
             return road.GravaControleECF("BE0001", &entry);
         };
     }},
    {"ListaControleECFComAberturaDoDia", false,
     [](Interrupted& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosControleEmissorECF> entries{
                 Interrupted::LogEntry(t.till, 1, TipoOperacao::AberturaDia),
                 Interrupted::LogEntry(t.till, 2, TipoOperacao::FinalizacaoCupom)};
             return road.GravaListaControleECF(&entries);
         };
     },
     true, false, false},
    {"MapaResumoNoTerminal", true,
     [](Interrupted& t) -> Call {
         return [summary = DailySummary(t.till, 1)](CCFAcesso& road) {
             uint64_t key = 0;
             return road.GravaMapaResumo(0, &summary, &key);
         };
     }},
    {"ListaMapaResumo", false,
     [](Interrupted& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosMapaResumo> summaries{DailySummary(t.till, 1)};
             return road.GravaListaMapaResumo(&summaries);
         };
     },
     true, false, false},
    {"ListaMapaResumoSincronizacao", false,
     [](Interrupted& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosMapaResumo> summaries{DailySummary(t.till, 1)};
             return road.GravaListaMapaResumoSincronizacao(&summaries);
         };
     }},
    {"UltimaReducaoZDeFilialSemEstoque", false,
     [](Interrupted& t) -> Call {
         return [branch = t.branch](CCFAcesso& road) {
             CCFDadosAtualizaCtrlEstoque reduction, first;
             reduction.GetDados() = {
                 .ulPonteiroECF = 1, .ulPonteiroFilial = branch, .ulDataAtualizacao = 20260310, .ulNumeroCOO = 90};
             return road.AtualizaUltimaRDZ(reduction, &first);
         };
     },
     true, false, false},
    {"MesDoEstoqueEnviadoDeFilialSemEstoque", false,
     [](Interrupted& t) -> Call {
         return [branch = t.branch](CCFAcesso& road) {
             return road.AtualizaMesAnoEstoqueEnvioFisco(branch, 202603, false);
         };
     },
     true, false, false},
    {"TrocaOperadorNoTerminal", true,
     [](Interrupted& t) -> Call {
         return [change = Interrupted::OperatorChange(t.till)](CCFAcesso& road) {
             uint64_t key = 0;
             return road.GravaTrocaOperador(0, &change, &key);
         };
     }},
    {"ListaTrocaOperador", false,
     [](Interrupted& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosTrocaOperador> changes{Interrupted::OperatorChange(t.till)};
             return road.GravaListaTrocaOperador(&changes);
         };
     }},
    {"MovimentoCaixaAcumulado", true,
     [](Interrupted& t) -> Call {
         return [&t](CCFAcesso& road) {
             const auto movement = Make<CCFDadosCupomMovimentoCaixa>(
                 {.vVlrAcumulado = 100_cy, .ulPonteiroECF = t.till.printer, .ulData = t.till.day, .cTipo = 1});
             return road.AcumulaMovimentoCaixa(&movement);
         };
     }},
    {"CancelamentoDeCupom", false,
     [](Interrupted& t) -> Call {
         t.Sold(7);
         return [&t](CCFAcesso& road) {
             CCFDadosCupom cancelled = CashCoupon(t.till, 7);
             cancelled.GetDados().cSituacao = SituacaoCupom::Cancelado;
             return road.GravaCupomFiscal(&cancelled);
         };
     },
     true, true},
    {"MestreFilialComLimitesDeDesconto", false,
     [](Interrupted& t) -> Call {
         return [&t, settings = t.BranchWithLimits()](CCFAcesso& road) {
             return road.GravaMestreFilial(t.branch, &settings);
         };
     }},
    {"AtalhosNovos", false,
     [](Interrupted&) -> Call {
         return [](CCFAcesso& road) {
             CCFArray<CCFDadosAtalho> shortcuts;
             for (const auto& [command, key] : {std::pair{ComandoAtalho::Gravar, 'G'}, {ComandoAtalho::Fechar, 'F'}})
                 shortcuts.Adiciona(Make<CCFDadosAtalho>(
                     {.ulTela = TelaAtalho::RecebimentoCheque, .ulComando = command, .ucTecla = uint8_t(key)}));
             return road.GravaAtalhos(&shortcuts);
         };
     }},
    {"ExportacaoNova", false,
     [](Interrupted&) -> Call {
         return [](CCFAcesso& road) {
             auto layout = Make<CCFDadosExportacao>({.ucTipoExportacao = 1, .cSeparador = ';', .szCodigo = "EX/1"});
             for (const uint32_t field : {1u, 2u})
                 layout.AdicionaCampo(Make<CCFDadosExportacaoCampo>({.ulCampo = field}));
             uint32_t position = 0;
             return road.GravaExportacao(0, &layout, &position);
         };
     }},
    {"ListaMovimentoCaixa", false,
     [](Interrupted& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosCupomMovimentoCaixa> movements;
             for (const uint8_t kind : {1, 2})
                 movements.Adiciona(Make<CCFDadosCupomMovimentoCaixa>({.vVlrAcumulado = kind * 30_cy,
                                                                       .ulPonteiroECF = t.till.printer,
                                                                       .ulData = t.till.day,
                                                                       .cTipo = kind}));
             return road.GravaListaMovimentoCaixa(&movements);
         };
     },
     true, false, false},
    {"CupomNoTerminal", true,
     [](Interrupted& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFDadosCupom coupon = FullCoupon(t.till, 9);
             return road.GravaCupomFiscal(&coupon);
         };
     },
     true, true},
    {"ListaCupomFiscal", false,
     [](Interrupted& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosCupom> coupons{FullCoupon(t.till, 1), CashCoupon(t.till, 2)};
             return road.GravaListaCupomFiscal(&coupons);
         };
     },
     true, true, false},
    {"RetiradaDeCheque", false,
     [](Interrupted& t) -> Call {
         t.Sold(5, true);
         return [](CCFAcesso& road) {
             CCFArray<CCFDadosChequeRecebido> cheques;
             EXPECT_EQ(road.BuscaListaChequeRecebido({}, &cheques), S_OK);
             for (CCFDadosChequeRecebido& cheque : cheques) {
                 cheque.SetRetirado(1);
                 cheque.SetPonteiroUsuario(7);
             }
             return road.GravaListaRetiradaCheque(&cheques);
         };
     },
     true, false, false},
    {"CancelamentoDeDAV", false,
     [](Interrupted& t) -> Call {
         const uint64_t key = t.Saved(FullPreSale(t.till, TipoPVDAV::DAV));
         return [key](CCFAcesso& road) { return road.AlteraSituacaoPVDAV(key, SituacaoPVDAV::Cancelado, 1); };
     }},
    // As the rules cancel a printed DAV: its items and totals cancelled, and the marks of its printing kept, in one
    // save.
    {"CancelamentoDeDAVImpressoPelasRegras", false,
     [](Interrupted& t) -> Call {
         const uint64_t key = t.Saved(FullPreSale(t.till, TipoPVDAV::DAV));
         t.Printed(key);
         return [key](CCFAcesso& road) {
             CCFTrataDadosDAV rules;
             if (Failed(rules.Inicializa(TestCompany::Identity())))
                 return E_FAIL;
             rules.SetConexoes(&dynamic_cast<CCFBufferDados&>(road));
             if (rules.CancelaDAV(key))
                 return S_OK;
             // Sent again once its save stood, it finds the DAV cancelled and refuses to cancel it again.
             CCFArray<CCFDadosPVDAV> read;
             return Succeeded(road.LePonteirosPVDAV({&key, 1}, &read, LeituraPVDAV::Cabecalho)) && read.size() == 1 &&
                            (read[0].GetSituacao() & SituacaoPVDAV::Cancelado)
                        ? S_OK
                        : E_FAIL;
         };
     }},
    {"PreVendaLevadaPeloCupom", false,
     [](Interrupted& t) -> Call {
         const uint64_t key = t.Saved(FullPreSale(t.till));
         return [key, &t](CCFAcesso& road) {
             const auto link = Make<CCFDadosPVDAVRelacaoCupom>({.ulChaveCompostaPVDAV = key,
                                                                .ulPonteiroCupom = 1,
                                                                .ulDataEmissaoCupom = t.till.day,
                                                                .ulNumeroCOOCF = 11,
                                                                .cFlagAlteracaoSituacao = SituacaoPVDAV::Adquirido,
                                                                .cValorAlteracaoSituacao = 1});
             return road.RelacionaPVDAVCupom(&link);
         };
     }},
    {"PreVendaNova", false,
     [](Interrupted& t) -> Call {
         return [&t](CCFAcesso& road) {
             const CCFDadosPVDAV preSale = FullPreSale(t.till);
             uint64_t key = 0;
             uint32_t answer = 0;
             return road.GravaPVDAV(0, &preSale, &key, &answer);
         };
     }},
    // A DAV holds no stock: found applied, its save makes none of the stock's copies.
    {"DAVNovo", false,
     [](Interrupted& t) -> Call {
         return [&t](CCFAcesso& road) {
             const CCFDadosPVDAV dav = FullPreSale(t.till, TipoPVDAV::DAV);
             uint64_t key = 0;
             uint32_t answer = 0;
             return road.GravaPVDAV(0, &dav, &key, &answer);
         };
     }},
};

TEST_P(Interrupted, EndsDoneOnceWhicheverWriteAKillHits) {
    const Call call = GetParam().prepare(*this);
    ASSERT_FALSE(HasFatalFailure());
    KillAtEveryWrite harness(company);
    KillAtEveryWrite::Operation operation{.local = GetParam().local,
                                          .call = call,
                                          .answerLost = GetParam().answerLost,
                                          .identified = GetParam().identified};
    if (GetParam().tillReads)
        operation.read = [this](CCFAcesso& road) { return TillsStart(road, till); };
    const KillAtEveryWrite::Report report = harness.Run(operation);
    RecordProperty("writes", report.writes);
    RecordProperty("kills", report.kills);
    EXPECT_GT(report.kills, 0);
    EXPECT_THAT(report.faults, IsEmpty());
}

std::string Name(const testing::TestParamInfo<Row>& row) {
    return row.param.name;
}

// A program that keeps a call across its own end makes it again with the identity that it gave it: the call that was
// applied gets the answer that it had, outputs and all, and any other call is applied.
class MadeAgain : public Documents {
protected:
    uint64_t Save(std::optional<std::pair<IdentidadeChamada, bool>> identity) {
        const auto road = company.Connect(false);
        if (identity)
            road->IdentificaProximaOperacao(identity->first, identity->second);
        const CCFDadosPVDAV preSale = FullPreSale(till);
        uint64_t key = 0;
        uint32_t answer = 0;
        EXPECT_EQ(road->GravaPVDAV(0, &preSale, &key, &answer), S_OK);
        return key;
    }

    size_t PreSales() {
        CCFArray<CCFDadosPVDAV> found;
        EXPECT_EQ(server.BuscaPVDAV({.cTipoPVDAV = 0xFF}, &found, LeituraPVDAV::Cabecalho), S_OK);
        return found.size();
    }
};

TEST_F(MadeAgain, InItsOwnProcessWithItsIdentityACallAppliedBeforeGetsItsAnswerAndIsNotAppliedAgain) {
    const IdentidadeChamada identity{.chave = {'a', 'b', 'c'}, .sequencia = 7};
    const uint64_t key = Save({{identity, false}});
    ASSERT_NE(key, 0u);
    EXPECT_EQ(Save({{identity, true}}), key);
    EXPECT_EQ(PreSales(), 1u);

    const uint64_t next = Save({{{.chave = identity.chave, .sequencia = 8}, true}});
    EXPECT_NE(next, key) << "a call that was never applied is applied";
    EXPECT_NE(Save(std::nullopt), next);
    EXPECT_EQ(PreSales(), 3u);
}

// The identity goes with the next operation of the connection, whatever it is, and with no later one: a save after an
// identified question is a new call, and the same identity made again is looked for and not found.
TEST_F(MadeAgain, AnIdentityGoesWithTheNextOperationAloneThoughItStoresNothing) {
    const IdentidadeChamada identity{.chave = {'q'}, .sequencia = 1};
    const auto road = company.Connect(false);
    road->IdentificaProximaOperacao(identity, false);
    CCFArray<CCFDadosBaseDados> companies;
    std::ignore = road->GetListaEmpresas(&companies);
    const CCFDadosPVDAV preSale = FullPreSale(till);
    uint64_t key = 0;
    uint32_t answer = 0;
    ASSERT_OK(road->GravaPVDAV(0, &preSale, &key, &answer));
    EXPECT_NE(Save({{identity, true}}), key);
    EXPECT_EQ(PreSales(), 2u);
}

INSTANTIATE_TEST_SUITE_P(EachOperation, Interrupted, testing::ValuesIn(kRows), Name);

}  // namespace
