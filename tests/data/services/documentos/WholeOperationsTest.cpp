// Operations that write more than one file, or more than one record that must agree, against a process that ends at
// any of their writes or a disk that fills up: the next writer finds them whole or absent, and the same call sent again
// makes them whole once.

#include <functional>
#include <map>
#include <set>

#include "base/text/Formata.h"
#include "data/files/CFArqIntencao.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/cupom/StatusIntegracaoCupom.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/mestre/CFDadosAtalho.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CodigosAtalho.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "tests/data/services/documentos/DocumentsFixture.h"
#include "tests/support/DeathAtWrite.h"

namespace {

using Files = std::map<std::string, std::string>;

// The files of a folder but its locks and intent records, which hold no data.
Files Read(const std::string& folder) {
    Files files;
    for (const std::string& name : platform::ListFiles(folder)) {
        if (!name.starts_with("XX"))
            files[name] = platform::ReadFile(folder + name);
    }
    return files;
}

// Without the files that hold no record, which readers make too, and without the compressed copies, with the work files
// of their replacement: those are made after an operation, from its files.
Files Data(Files files) {
    std::erase_if(files, [](const auto& file) {
        const auto& [name, bytes] = file;
        const bool empty = bytes.size() <= 2 || std::ranges::all_of(bytes, [](char byte) { return byte == 0; });
        return empty || name.ends_with(".ZQZ") || name.ends_with(".tmp");
    });
    return files;
}

void Restore(const std::string& folder, const Files& files) {
    for (const std::string& name : platform::ListFiles(folder)) {
        if (!files.contains(name))
            platform::RemoveFile(folder + name);
    }
    for (const auto& [name, bytes] : files)
        WriteTestFile(folder + name, bytes);
}

// The names of the files that differ, for a failure's message.
std::string Differences(const Files& found, const Files& expected) {
    std::string names;
    for (const auto& [name, bytes] : found) {
        const auto other = expected.find(name);
        if (other == expected.end() || other->second != bytes)
            names += name + " ";
    }
    for (const auto& [name, bytes] : expected) {
        if (!found.contains(name))
            names += "(" + name + " missing) ";
    }
    return names;
}

class WholeOperations : public Documents {
protected:
    using Call = std::function<HRESULT(CCFAcesso&)>;

    // Prepares the shop on the server, and gives the call.
    struct Case {
        const char* name;
        std::function<Call()> prepare;
    };

    struct States {
        Files untouched, once, twice;
        std::vector<std::string> faultsOnce, faultsTwice;  // of the check
    };

    const std::string folder = company.Folder();

    // The errors and warnings of a check of every family of the server's files.
    std::vector<std::string> Faults() {
        CCFArray<CCFDadosTipoMensagem> messages;
        EXPECT_EQ(
            company.Server().ExecutaCheck(
                {.ucMestre = 1, .ucConexaoTalvo = 1, .ucCupom = 1, .ucIntegracao = 1, .ucMapaResumo = 1, .ucPVDAV = 1},
                &messages),
            S_OK);
        std::vector<std::string> faults;
        // A file without records, which a reader may have made, is no fault.
        for (const CCFDadosTipoMensagem& message : messages) {
            const std::string text = message.GetMensagem();
            if (message.GetTipoMensagem() <= TipoMensagem::Aviso && text != "Arquivo está vazio.")
                faults.push_back(message.GetArquivo() + ": " + text);
        }
        return faults;
    }

    // The files before the call, after it, and after it was sent twice.
    States Reference(const Call& call) {
        States states;
        states.untouched = Read(folder);
        EXPECT_EQ(call(server), S_OK);
        states.once = Read(folder);
        EXPECT_EQ(call(server), S_OK);
        states.twice = Read(folder);
        // A check creates the files that it reads, and the next restore takes them away.
        Untouched(states.once);
        states.faultsOnce = Faults();
        Untouched(states.twice);
        states.faultsTwice = Faults();
        return states;
    }

    // A connection's first call of each service may write what the service keeps of its start (its user's session),
    // which is no part of any operation.
    void Untouched(const Files& files) {
        Restore(folder, files);
        company.Reconnect();
        CCFArray<CCFDadosPVDAV> none;
        EXPECT_EQ(server.BuscaPVDAV({}, &none, LeituraPVDAV::Cabecalho), S_OK);
        Stock(server, rice);
        CCFArray<CCFDadosAtalho> shortcuts;
        EXPECT_EQ(server.BuscaAtalhos(TelaAtalho::RecebimentoCheque, &shortcuts), S_OK);
    }

    // The next writer finds the operation whole or absent, whole when the call was answered done, and the call sent
    // again leaves it whole once.
    void ExpectWholeAfterResend(const Call& call, const States& states, const std::string& what, bool answeredDone) {
        company.Reconnect();
        ASSERT_OK(CCFArqIntencao::Recupera(folder)) << what;
        const Files found = Data(Read(folder));
        const bool absent = found == Data(states.untouched);
        EXPECT_FALSE(absent && answeredDone) << what << ": answered done, and absent";
        EXPECT_TRUE(absent || found == Data(states.once))
            << what << ": differs from the untouched state in " << Differences(found, Data(states.untouched))
            << "and from the whole operation in " << Differences(found, Data(states.once));
        ASSERT_OK(call(server)) << what;
        const Files resent = Data(Read(folder));
        const Files expected = Data(absent ? states.once : states.twice);
        EXPECT_TRUE(resent == expected) << what << ", sent again: differs in " << Differences(resent, expected);
        const std::vector<std::string> faults = Faults(),
                                       &expectedFaults = absent ? states.faultsOnce : states.faultsTwice;
        std::vector<std::string> extra, lacking;
        std::ranges::set_difference(std::multiset(faults.begin(), faults.end()),
                                    std::multiset(expectedFaults.begin(), expectedFaults.end()),
                                    std::back_inserter(extra));
        std::ranges::set_difference(std::multiset(expectedFaults.begin(), expectedFaults.end()),
                                    std::multiset(faults.begin(), faults.end()), std::back_inserter(lacking));
        EXPECT_THAT(extra, IsEmpty()) << what;
        EXPECT_THAT(lacking, IsEmpty()) << what;
    }

    CCFDadosPVDAVItem Item(uint32_t product, CURRENCY quantity) const {
        return Make<CCFDadosPVDAVItem>({.vQuantidade = quantity,
                                        .ulPonteiroProdutoServicoChave = product,
                                        .cTipoProdutoServico = TipoProdutoServico::Produto});
    }

    uint64_t StoredPreSale() {
        uint64_t key = 0;
        uint32_t answer = 0;
        const CCFDadosPVDAV document = PlainPreSale(till);
        EXPECT_EQ(server.GravaPVDAV(0, &document, &key, &answer), S_OK);
        return key;
    }

    CCFDadosPVDAV StoredAndRead() {
        uint64_t key = StoredPreSale();
        CCFArray<CCFDadosPVDAV> read;
        EXPECT_EQ(server.LePonteirosPVDAV({&key, 1}, &read, LeituraPVDAV::Completa), S_OK);
        return read[0];
    }

    static Call Save(const CCFDadosPVDAV& document) {
        return [document](CCFAcesso& road) {
            uint64_t key = 0;
            uint32_t answer = 0;
            return road.GravaPVDAV(document.GetChaveCompostaPVDAV(), &document, &key, &answer);
        };
    }

    static CCFDadosControleEmissorECF LogEntry(const Till& till, uint32_t coo, uint16_t operation) {
        CCFDadosControleEmissorECF entry;
        entry.SetPonteiroECF(till.printer);
        entry.SetDataMovimentacao(till.day);
        entry.SetDataRegistro(till.day);
        entry.SetNumeroCOO(coo);
        entry.SetTipoOperacao(operation);
        entry.SetNumeroSerial("BE0001");
        return entry;
    }

    // Each from a fresh shop.
    std::vector<Case> Cases() {
        const auto rewrite = [this](std::function<void(CCFDadosPVDAV&)> change) {
            return [this, change] {
                CCFDadosPVDAV document = StoredAndRead();
                change(document);
                return Save(document);
            };
        };
        return {
            {"a pre-sale rewritten with three more units of a product",
             rewrite([this](CCFDadosPVDAV& document) { document.AdicionaItem(Item(rice, 3_cy)); })},
            {"a pre-sale whose stored item is cancelled", rewrite([](CCFDadosPVDAV& document) {
                 document.GetPtrListaItem()->GetAt(0).SetSituacaoItem(SituacaoItemPVDAV::Gravado |
                                                                      SituacaoItemPVDAV::Cancelado);
             })},
            {"a new pre-sale", [this] { return Save(PlainPreSale(till)); }},
            {"a pre-sale with one unit more of each of two products", rewrite([](CCFDadosPVDAV& document) {
                 for (CCFDadosPVDAVItem& item : *document.GetPtrListaItem())
                     item.SetQuantidade(item.GetQuantidade() + 1_cy);
             })},
            {"a coupon that takes a pre-sale",
             [this]() -> Call {
                 CCFDadosCupom coupon = CashCoupon(till, 10);
                 coupon.SetTipoOrigem(OrigemVenda::PreVenda);
                 coupon.SetChaveCompostaPVDAV(StoredPreSale());
                 return [coupon](CCFAcesso& road) { return Store(road, coupon); };
             }},
            {"an integration status of a coupon and of each of its items",
             [this]() -> Call {
                 EXPECT_EQ(Store(server, FullCoupon(till, 11)), S_OK);
                 const size_t items = Coupons(server)[0].GetQuantidadeItem();
                 return [this, items](CCFAcesso& road) {
                     std::vector<_REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS> marks(items, {.cIntegradoEstoque = 1});
                     const _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS status{
                         .ulChaveCompostaCupomFiscal = CCFChaveComposta::DoCupomFiscal(till.day, 1),
                         .ulQuantItens = uint32_t(marks.size()),
                         .cAtualizaIntegracaoEstoque = 1,
                         .cIntegradoEstoque = 1,
                         .pListaItemps = marks.data()};
                     return road.AtualizaStatusIntegracaoCupomFiscal({&status, 1});
                 };
             }},
            {"an invoice linked to a coupon",
             [this]() -> Call {
                 EXPECT_EQ(Store(server, CashCoupon(till, 12)), S_OK);
                 return [this](CCFAcesso& road) {
                     const auto invoice = Make<CCFDadosCupomNotaFiscal>({55});
                     return road.GravaIntegracaoNotaFiscal(CCFChaveComposta::DoCupomFiscal(till.day, 1), &invoice);
                 };
             }},
            {"a daily summary with its totals",
             [this]() -> Call {
                 return [summary = DailySummary(till, 1)](CCFAcesso& road) {
                     uint64_t key = 0;
                     return road.GravaMapaResumo(0, &summary, &key);
                 };
             }},
            {"an opening of the day, with the branch's first day",
             [this]() -> Call {
                 return [entry = LogEntry(till, 1, TipoOperacao::AberturaDia)](CCFAcesso& road) {
                     return road.GravaControleECF("BE0001", &entry);
                 };
             }},
            {"a stock movement of two balances",
             [this]() -> Call {
                 CCFArray<CCFDadosMovimentacaoEstoque> movements;
                 movements.Adiciona(NovaMovimentacaoEstoque(1_cy, rice, TipoMovimentoEstoque::Baixa));
                 movements.Adiciona(NovaMovimentacaoEstoque(2_cy, beans, TipoMovimentoEstoque::Baixa));
                 return [movements, shop = branch](CCFAcesso& road) {
                     return road.MovimentaSaldoEstoque(&movements, shop);
                 };
             }},
        };
    }
};

TEST_F(WholeOperations, AKillAtAnyWriteOrAtAnyWriteOfTheUndoLeavesTheOperationWholeOrAbsentAndItsResendWholeOnce) {
    const Files fresh = Read(folder);
    for (const Case& operation : Cases()) {
        Untouched(fresh);
        const Call call = operation.prepare();
        const States states = Reference(call);
        int n = 1;
        for (;; ++n) {
            Untouched(states.untouched);
            if (!KilledAt(n, [&] { call(server); }))
                break;
            // The undo itself may be cut short, as often as it has writes.
            for (int m = 1; KilledAt(m, [&] { std::ignore = CCFArqIntencao::Recupera(folder); }); ++m) {
            }
            ExpectWholeAfterResend(call, states,
                                   std::string(operation.name) + ", killed at write " + std::to_string(n), false);
        }
        EXPECT_GT(n, 3) << operation.name;
    }
}

TEST_F(WholeOperations, AWriteThatFailsOnADiskThatStaysFullLeavesTheOperationAbsentOrItsAnswerDoneAndWhole) {
    const Files fresh = Read(folder);
    for (const Case& operation : Cases()) {
        Untouched(fresh);
        const Call call = operation.prepare();
        const States states = Reference(call);
        for (int n = 1;; ++n) {
            Untouched(states.untouched);
            HRESULT result = S_OK;
            {
                FailingWrites disk;
                disk.FailWrite(n, {.lasting = true});
                result = call(server);
                if (disk.Failures() == 0) {
                    EXPECT_EQ(result, S_OK) << operation.name;
                    break;
                }
            }
            // Once the operation stands, a failure of what is made from it after, its copies, is no failure of the call.
            ExpectWholeAfterResend(call, states, std::string(operation.name) + ", full at write " + std::to_string(n),
                                   result == S_OK);
        }
    }
}

// The end of an operation syncs the files that it wrote; the close of their table after it must not sync them again, as
// it would on a till that logs each coupon.
TEST_F(WholeOperations, AFileThatAnOperationWroteIsSyncedOnce) {
    uint64_t dav = 0;
    uint32_t answer = 0;
    const CCFDadosPVDAV document = FullPreSale(till, TipoPVDAV::DAV);
    ASSERT_OK(server.GravaPVDAV(0, &document, &dav, &answer));
    const CCFDadosControleEmissorECF entry = LogEntry(till, 41, TipoOperacao::FinalizacaoCupom);
    const struct {
        const char* name;
        std::string file;
        std::function<HRESULT()> call;
    } cases[] = {
        {"a log entry on the till", "CFCTRECF", [&] { return replica.GravaControleECF("BE0001", &entry); }},
        {"a list of log entries", "CFCTRECF",
         [&] {
             CCFArray<CCFDadosControleEmissorECF> entries{entry};
             return server.GravaListaControleECF(&entries);
         }},
        {"a DAV's state", Formata("CFPV%u", till.day / 100),
         [&] { return server.AlteraSituacaoPVDAV(dav, SituacaoPVDAV::Cancelado, 1); }},
        {"shortcuts", "CFATALHO",
         [&] {
             CCFArray<CCFDadosAtalho> shortcuts{Make<CCFDadosAtalho>(
                 {.ulTela = TelaAtalho::RecebimentoCheque, .ulComando = ComandoAtalho::Gravar, .ucTecla = 'G'})};
             return server.GravaAtalhos(&shortcuts);
         }},
    };
    for (const auto& [name, file, call] : cases) {
        FailingWrites disk(file);
        EXPECT_EQ(call(), S_OK) << name;
        EXPECT_GT(disk.Writes(), 0) << name;
        EXPECT_EQ(disk.Syncs(), 1) << name;
    }
}

}  // namespace
