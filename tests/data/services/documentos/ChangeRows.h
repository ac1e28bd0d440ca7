/*
 * Joins the host's method table, a list of exceptions and an array of prepared calls into the
 * parameters of a test sweep. RowsOfTheHost walks the table, skips the exceptions and picks the
 * rows whose Target matches, or adds an empty row where there is none. A row's prepare runs first,
 * on a ChangeShop: it stores what the call has to find and returns the call itself, a function of
 * a connection that can be made again when an answer is lost. Many of those calls hold the shop by
 * reference, so the shop must outlive them.
 */
#pragma once

// The rows of the sweep of every changing method of the host's table: the methods that it takes from the table, those
// that it leaves out with why, and for each row the call that it makes and what it puts in place before it. The sweep
// in this process and the one through the real host make the same rows.

#include "base/text/Formata.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cupom/CFDadosCupomCheque.h"
#include "data/records/cupom/CFDadosCupomMovimentoCaixa.h"
#include "data/records/cupom/StatusIntegracaoCupom.h"
#include "data/records/empresa/CFDadosBaseDados.h"
#include "data/records/empresa/CFDadosUsuarioPermissao.h"
#include "data/records/estoque/CFDadosAtualizaCtrlEstoque.h"
#include "data/records/estoque/CFDadosMovimentacaoEstoque.h"
#include "data/records/exportacao/CFDadosExportacao.h"
#include "data/records/exportacao/CFDadosExportacaoCampo.h"
#include "data/records/maparesumo/ImpressaoMapaResumo.h"
#include "data/records/maparesumo/StatusIntegracaoMapaResumo.h"
#include "data/records/mestre/CFDadosAtalho.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/CFDadosInfoSincronizacao.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreAuxiliar.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "data/records/mestre/CFDadosTrocaOperador.h"
#include "data/records/mestre/CodigosAtalho.h"
#include "data/records/mestre/FlagCadastro.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/records/pvdav/CFDadosPVDAVRelacaoCupom.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/services/cupom/IZQCF_CupomFiscal.h"
#include "data/services/integracao/IZQCF_Integracao.h"
#include "data/services/maparesumo/IZQCF_MapaResumo.h"
#include "data/services/mestre/IZQCF_Mestre.h"
#include "data/services/pvdav/IZQCF_PVDAV.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"
#include "host/Classes.h"
#include "rules/pvdav/CFTrataDadosDAV.h"
#include "sim/erp/Simulator.h"
#include "tests/data/services/documentos/DocumentsFixture.h"
#include "tests/support/data/KillAtEveryWrite.h"
#include "tests/support/host/MethodTarget.h"

using Call = std::function<HRESULT(CCFAcesso&)>;

// A method of the host's table as the table describes it; nullptr when the table has no such method.
inline const MetodoHost* InTable(const Target& target) {
    // The table is built on the first call and kept until the process ends. The pointer returned
    // leads into this vector, so it stays good for callers that hold it.
    static const std::vector<ClasseServida> classes = ClassesServidas();
    for (const ClasseServida& classe : classes) {
        for (const MetodoHost& method : classe.metodos) {
            if (classe.identidade.clsid == target.clsid && method.metodo.numero == target.method)
                return &method;
        }
    }
    return nullptr;
}

// The changing methods that the sweep does not make, each with its reason.
struct LeftOut {
    Target method;
    const char* why;
};

// The methods are named through member pointers, so renaming or removing one stops the build
// instead of leaving a stale entry. An entry takes out all the rows of its method, because
// RowsOfTheHost asks Left before it looks at kRows: listing a method that has rows drops them
// without a word.
inline const std::vector<LeftOut>& LeftOutOfTheSweep() {
    static const std::vector<LeftOut> methods{
        {TargetOf<&CServidorCupomFiscal::FuncaoGenerica>(),
         "its one function integrates coupons through the ERP's library, whose simulator the sweep does not load"},
        {TargetOf<&CServidorConexaoTalvo::AtualizaDados>(), "the replica's refresh, a long work that commits in steps"},
        {TargetOf<&CServidorConexaoTalvo::GravaInformacoesECF>(),
         "it writes the printer in the ERP through its library and imports the printers back, a long work that commits "
         "in steps"},
        {TargetOf<&CServidorConexaoTalvo::FazLogin>(), "a session's start, which the sweep's own connections make"},
        {TargetOf<&CServidorConexaoTalvo::EncerraSessao>(), "a session's end, which the sweep's own connections make"},
        {TargetOf<&CServidorMestre::FazConversao>(),
         "the conversion of the data folders to this version, a long work that commits in steps"},
        {TargetOf<&CServidorMestre::CFFileTransfer_Write>(),
         "a file of the installation's areas, replaced whole, outside the data folders"},
        {TargetOf<&CServidorMestre::CFFileTransfer_Delete>(),
         "a file of the installation's areas, outside the data folders"},
        {TargetOf<&CServidorMestre::ExecutaAtualizaInfoFiscal>(),
         "a long work over every document, that commits in steps"},
        {TargetOf<&CServidorMapaResumo::ImprimeMapaResumo>(), "it prints to a PDF outside the data folders"},
        {TargetOf<&CServidorPVDAV::ImprimeDAV>(), "it prints to a PDF outside the data folders"},
        {TargetOf<&CServidorIntegracao::GeraNotaFiscal>(),
         "it goes to the ERP's library, whose simulator the sweep does not load"},
        {TargetOf<&CServidorIntegracao::GeraNFCe>(),
         "it goes to the ERP's library, whose simulator the sweep does not load"},
        {TargetOf<&CServidorIntegracao::GeraIntegracaoPVDAV>(),
         "it goes to the ERP's library, whose simulator the sweep does not load"},
        {TargetOf<&CServidorIntegracao::GeraIntegracaoMapaResumo>(),
         "it goes to the ERP's library, whose simulator the sweep does not load"},
        {TargetOf<&CServidorIntegracao::GeraIntegracaoCupomFiscal>(),
         "it goes to the ERP's library, whose simulator the sweep does not load"},
        {TargetOf<&CServidorIntegracao::GeraIntegracaoMultipla>(),
         "it goes to the ERP's library, whose simulator the sweep does not load"},
        {TargetOf<&CServidorIntegracao::GerarArquivoConvenio5795>(),
         "it writes the files for the tax office outside the data folders, and sends them"},
        {TargetOf<&CServidorIntegracao::GerarArquivoCotepe0908>(),
         "it writes the files for the tax office outside the data folders, and sends them"},
        {TargetOf<&CServidorIntegracao::GerarArquivoXMLReducaoZ>(),
         "it writes the files for the tax office outside the data folders, and sends them"},
        {TargetOf<&CServidorIntegracao::GerarArquivoXMLEstoque>(),
         "it writes the files for the tax office outside the data folders, and sends them"},
        {TargetOf<&CServidorIntegracao::AssinarArquivosXMLReducaoZ>(),
         "it writes the files for the tax office outside the data folders, and sends them"},
        {TargetOf<&CServidorIntegracao::EnviarArquivosXMLReducaoZ>(),
         "it writes the files for the tax office outside the data folders, and sends them"},
        {TargetOf<&CServidorIntegracao::EnviarArquivosXMLEstoque>(),
         "it writes the files for the tax office outside the data folders, and sends them"},
    };
    return methods;
}

// Makes a name from the class without its prefix, an underscore and the method. A target that the
// table lacks is named by its class identifier and method number, so a name comes out in that case
// too.
inline std::string NameOf(const Target& method) {
    const MetodoHost* found = InTable(method);
    if (!found)
        return std::string(method.clsid) + "_" + std::to_string(method.method);
    // "CServidorPVDAV::Grava" gives "PVDAV_Grava".
    std::string_view name = found->nome;
    // A class without the prefix keeps its whole name.
    if (name.starts_with("CServidor"))
        name.remove_prefix(std::string_view("CServidor").size());
    // The table's names must contain the two colons, since both halves of the result are cut at
    // the place found here.
    const size_t colons = name.find("::");
    return std::string(name.substr(0, colons)) + "_" + std::string(name.substr(colons + 2));
}

inline bool Left(const Target& method) {
    return std::ranges::any_of(LeftOutOfTheSweep(), [&](const LeftOut& out) { return out.method == method; });
}

// Whether the table's kind of the method says that it changes what is stored.
inline bool Changes(const Target& method) {
    // A method that the table lacks counts as one that changes nothing: the null test comes first
    // and keeps the kind from being read.
    const MetodoHost* found = InTable(method);
    return found && Altera(found->natureza);
}

// Whether a failed answer of the method keeps the steps that ended before it.
inline bool InSteps(const Target& method) {
    // Compares with a single kind, where Changes accepts whatever Altera does.
    const MetodoHost* found = InTable(method);
    return found && found->natureza == Natureza::EmPassos;
}

// Every changing method of the host's table, in its order.
inline std::vector<Target> ChangingMethodsOfTheHost() {
    // The order is class by class and then method by method within the class. RowsOfTheHost keeps
    // it, so it is also the order of the sweep's rows.
    std::vector<Target> methods;
    for (const ClasseServida& classe : ClassesServidas()) {
        for (const MetodoHost& method : classe.metodos) {
            if (Altera(method.natureza))
                methods.push_back({classe.identidade.clsid, method.metodo.numero});
        }
    }
    return methods;
}

// One case of the sweep. The rows are written as positional lists, so the order of the fields
// matters: the three flags after prepare are answerLost, tillReads and identified. A row that ends
// in "true, false, false" goes without an identity, one that ends in "true, true" sets tillReads,
// and "true, false, true" spells out the defaults. A field put in between would shift the values
// of the rows that give these flags.
struct Row {
    const char* name;
    Target method;
    bool local;  // on the terminal's replica
    // Gives the call, after it has put in place what the call finds stored.
    std::function<Call(class ChangeShop&)> prepare;
    // Whether the call is also sent again once it ended and only its answer was lost.
    bool answerLost = true;
    // Whether a till that starts again after a kill, and reads its printer's coupons and log to go on from the last,
    // must find no half operation there.
    bool tillReads = false;
    // Whether the call goes with an identity, as a caller that keeps it across its own end gives one. Not for a list of
    // several operations, whose sender sends it again as a new call once it is refused as applied in part, and which
    // the services store once by its contents; nor for a call that writes outside an operation.
    bool identified = true;
    // What a failing disk still finds in the call, and is not mended yet: the row is then only killed.
    const char* diskFault = nullptr;
};

// GoogleTest finds this function through the argument's namespace when it prints a parameter.
// Without it the failure message would show the bytes of the structure instead of the row's name.
inline void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// The shop that a row's call is made on, in this process or through the real host, and what its builders put in place
// before the call.
class ChangeShop : public Shop {
public:
    using Shop::beans;
    using Shop::branch;
    using Shop::company;
    using Shop::On;
    using Shop::rice;
    using Shop::till;

    // The host goes to the base and is also kept here, where Prepared chooses by it.
    explicit ChangeShop(Host host) : Shop(host), host_(host) {}

    // What the row's call finds stored, made before it: in this process, in a process of its own, which leaves the
    // services' caches and the numbers of the intent records to the processes of the sweep; through the real host, by
    // a connection of its own.
    HRESULT Prepared(const Call& call) {
        // The false picks the server here as it does in the other branch, so nothing is prepared
        // on the replica; the rows that run on the replica store nothing beforehand. The
        // connection is a temporary that lasts until the call has returned, so each preparation
        // opens and closes its own.
        if (host_ == Host::Real)
            return call(*company.Connect(false));
        // Only the HRESULT comes back from the other process: what the call assigns to captured
        // variables is lost with it. That is why Saved works out its document's key beforehand and
        // the row that deletes an export layout searches for its position.
        return KillAtEveryWrite(company).Prepare(false, call);
    }
    // A failed assertion leaves Made alone. The failure is recorded, but the row's prepare goes on
    // to its next step and still returns a call.
    void Made(const Call& call) { ASSERT_OK(Prepared(call)); }

    // The key of the till's first coupon of its day.
    uint64_t FirstCoupon() const { return CCFChaveComposta::DoCupomFiscal(till.day, 1); }

    // The entry carries the serial number that TillsStart filters the log by; with another one the
    // till's reading would not show the entries made here. Being static, it works on the till
    // given to it and not on the shop's own.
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

    // Builds the change through a plain record, whose payment list is allocated for it and hangs
    // from it by pointer. Record and list last until the return, so the change has to be filled by
    // CopiarDe before that.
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
        // Forms count from 1 and the list from 0, hence the index less one. The payments are 5, 10
        // and 15 for forms 1, 2 and 3.
        for (uint32_t form = 1; form <= 3; ++form)
            payments[form - 1] = {.vValor = form * 5_cy, .ulPonteiroFormaPagto = form};
        CCFDadosTrocaOperador change;
        change.CopiarDe(&record);
        return change;
    }

    // The printer's figures as its terminal `till` reads them from it.
    static Call PrinterUpdate(uint16_t till) {
        // Here till is a terminal's number and not the shop's Till, and it is captured by value,
        // so the call depends on no shop. The other figures are fixed: the two rows that use this
        // differ only in the terminal, 3 on the server and 4 on the replica.
        return [till](CCFAcesso& road) {
            const _REG_CF_INFO_EMISSOR_ECFPS info{20260101, 80000,   till,     "Marca", "Modelo",
                                                  "BE0001", "01.00", "ECF-IF", 'A'};
            CCFDadosEmissorECF printer;
            return road.AtualizaEmissorECF(&info, &printer);
        };
    }

    // What a till reads of its printer as it starts: the coupons stored and the entries of the printer's log.
    static std::string TillsStart(CCFAcesso& road, const Till& till) {
        // Puts the whole reading into one text, so that two states of the store can be compared as
        // strings and a difference can be read in the message. A search that fails leaves its own
        // words in the text, so it cannot pass for a store without coupons or a log without
        // entries.
        CCFArray<CCFDadosCupom> coupons;
        if (Failed(road.BuscaCupomFiscal({.ulPonteiroEmissorECF = till.printer, .ucDesconsiderarUsuarioFiliais = 1},
                                         &coupons, LeituraCupom::Cabecalho)))
            return "(the coupons not read)";
        std::string read = "coupons";
        // Each coupon adds its COO, its state and its total. The total is printed as a 64-bit
        // integer, so no rounding hides a small difference.
        for (const CCFDadosCupom& coupon : coupons)
            read += Formata(" %u/%d/%I64d", coupon.GetNumeroCOO(), coupon.GetSituacao(), coupon.GetVlrTotalAPagar());
        // The braces zero the filter first, which leaves the serial number as the one condition
        // set.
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
        // The number is the coupon's COO, while its position in the day comes from the order of
        // storing: the first coupon sold is position 1 whatever its COO. Rows that address a
        // coupon by key or position depend on this. The lambda may hold the arguments by
        // reference, since Made runs it before returning.
        Made([&](CCFAcesso& road) { return Store(road, cheque ? FullCoupon(till, coo) : CashCoupon(till, coo)); });
    }

    // The key of a pre-sale or DAV stored on the server, the first of its month.
    uint64_t Saved(const CCFDadosPVDAV& document) {
        // In this process the clock stands at the till's day, and the call runs in a process of its own; the real
        // host numbers the document by its own day, and gives its key.
        uint64_t key = CCFChaveComposta::DoPVDAV(till.day / 100, 1);
        // The key is built from the month, so a day of 20260310 divided by 100 gives 202603,
        // followed by number 1. In this process a second document saved in the same month would be
        // given the same key here, so a row can save just one.
        EXPECT_EQ(Prepared([&](CCFAcesso& road) {
                      uint32_t answer = 0;
                      return road.GravaPVDAV(0, &document, &key, &answer);
                  }),
                  S_OK);
        return key;
    }

    // The document marked as printed on the till's printer.
    void Printed(uint64_t key) {
        EXPECT_EQ(
            Prepared([&](CCFAcesso& road) { return road.AlteraSituacaoPVDAV(key, SituacaoPVDAV::ImpressoECF, 1); }),
            S_OK);
    }

    // The branch's settings as stored, with two discount limits more.
    CCFDadosMestreFilial BranchWithLimits() {
        // The settings are read in this process through the shop's own server connection, since
        // the row needs the result here and not only an HRESULT. The mask asks for the basic data
        // together with the discount limits, so the new limits, 5 for user 1 and 10 for user 2,
        // join the stored ones in the record that is written back.
        CCFDadosMestreFilial settings;
        EXPECT_EQ(server.LeMestreFilial(branch, &settings,
                                        LeituraMestreFilial::Basica | LeituraMestreFilial::LimitesDesconto),
                  S_OK);
        for (const uint32_t user : {1u, 2u})
            settings.AdicionaLimiteDesconto(Make<CCFDadosLimiteDesconto>(
                {.vLimiteDesconto = user * 5_cy, .ulPonteiroUsuario = user, .ucTipoLimiteDesconto = 1}));
        return settings;
    }

private:
    // Decides where Prepared runs its calls, and is fixed for the life of the shop, so all
    // preparations of a row go the same way.
    const Host host_;
};

// The rows of the sweep: what each makes, and how.
inline const Row kRows[] = {
    {"ControleECFNoTerminal", TargetOf<&CServidorMestre::GravaControleECF>(), true,
     [](ChangeShop& t) -> Call {
         // The entry is built during the preparation and kept inside the call, so a second sending
         // carries the very same entry.
         return [entry = ChangeShop::LogEntry(t.till, 41, TipoOperacao::FinalizacaoCupom)](CCFAcesso& road) {
             return road.GravaControleECF("BE0001", &entry);
         };
     }},
    {"ListaControleECFComAberturaDoDia", TargetOf<&CServidorMestre::GravaListaControleECF>(), false,
     [](ChangeShop& t) -> Call {
         // The list is built anew at each sending, from fixed values. Equal contents matter here
         // because the row goes without an identity, and a repeated list is then recognised by
         // what it contains.
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosControleEmissorECF> entries{
                 ChangeShop::LogEntry(t.till, 1, TipoOperacao::AberturaDia),
                 ChangeShop::LogEntry(t.till, 2, TipoOperacao::FinalizacaoCupom)};
             return road.GravaListaControleECF(&entries);
         };
     },
     true, false, false},
    {"MapaResumoNoTerminal", TargetOf<&CServidorMapaResumo::Grava>(), true,
     [](ChangeShop& t) -> Call {
         return [summary = DailySummary(t.till, 1)](CCFAcesso& road) {
             uint64_t key = 0;
             return road.GravaMapaResumo(0, &summary, &key);
         };
     },
     true, false, true},
    {"ListaMapaResumo", TargetOf<&CServidorMapaResumo::GravaLista>(), false,
     [](ChangeShop& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosMapaResumo> summaries{DailySummary(t.till, 1)};
             return road.GravaListaMapaResumo(&summaries);
         };
     },
     true, false, false},
    {"ListaMapaResumoSincronizacao", TargetOf<&CServidorMapaResumo::GravaListaSincronizacao>(), false,
     [](ChangeShop& t) -> Call {
         // Sends the same single summary as the row before, but through the synchronisation method
         // and with an identity.
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosMapaResumo> summaries{DailySummary(t.till, 1)};
             return road.GravaListaMapaResumoSincronizacao(&summaries);
         };
     },
     true, false, true},
    {"UltimaReducaoZDeFilialSemEstoque", TargetOf<&CServidorConexaoTalvo::AtualizaUltimaRDZ>(), false,
     [](ChangeShop& t) -> Call {
         // Assigning the braced list replaces the whole record, so the fields not named, such as
         // the hour, are zero. The branch is copied into the call, which then needs nothing more
         // of the shop.
         return [branch = t.branch](CCFAcesso& road) {
             CCFDadosAtualizaCtrlEstoque reduction, first;
             reduction.GetDados() = {
                 .ulPonteiroECF = 1, .ulPonteiroFilial = branch, .ulDataAtualizacao = 20260310, .ulNumeroCOO = 90};
             return road.AtualizaUltimaRDZ(reduction, &first);
         };
     },
     true, false, false},
    // A branch whose stock has moved: its control record is rewritten where it lies, and the stock's copies made again.
    {"UltimaReducaoZDeFilialComEstoque", TargetOf<&CServidorConexaoTalvo::AtualizaUltimaRDZ>(), false,
     [](ChangeShop& t) -> Call {
         // Takes 3 of rice out of the branch's stock before the call under test. Without this step
         // the call would meet the same untouched stock as in the row above, and the rewriting
         // would not be exercised.
         t.Made([&t](CCFAcesso& road) {
             CCFArray<CCFDadosMovimentacaoEstoque> movements;
             movements.Adiciona(NovaMovimentacaoEstoque(3_cy, t.rice, TipoMovimentoEstoque::Baixa));
             return road.MovimentaSaldoEstoque(&movements, t.branch);
         });
         return [branch = t.branch](CCFAcesso& road) {
             CCFDadosAtualizaCtrlEstoque reduction, first;
             reduction.GetDados() = {.ulPonteiroECF = 1,
                                     .ulPonteiroFilial = branch,
                                     .ulDataAtualizacao = 20260311,
                                     .ulHoraAtualizacao = 183000,
                                     .ulNumeroCOO = 91};
             return road.AtualizaUltimaRDZ(reduction, &first);
         };
     },
     true, false, false},
    {"MesDoEstoqueEnviadoDeFilialSemEstoque", TargetOf<&CServidorConexaoTalvo::AtualizaMesAnoEstoqueEnvioFisco>(),
     false,
     [](ChangeShop& t) -> Call {
         // The month is written as year and month in one number, so 202603 is March 2026.
         return [branch = t.branch](CCFAcesso& road) {
             return road.AtualizaMesAnoEstoqueEnvioFisco(branch, 202603, false);
         };
     },
     true, false, false},
    {"TrocaOperadorNoTerminal", TargetOf<&CServidorMestre::GravaTrocaOperador>(), true,
     [](ChangeShop& t) -> Call {
         return [change = ChangeShop::OperatorChange(t.till)](CCFAcesso& road) {
             uint64_t key = 0;
             return road.GravaTrocaOperador(0, &change, &key);
         };
     },
     true, false, true},
    {"ListaTrocaOperador", TargetOf<&CServidorMestre::GravaListaTrocaOperador>(), false,
     [](ChangeShop& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosTrocaOperador> changes{ChangeShop::OperatorChange(t.till)};
             return road.GravaListaTrocaOperador(&changes);
         };
     },
     true, false, true},
    {"MovimentoCaixaAcumulado", TargetOf<&CServidorCupomFiscal::AcumulaMovimentoCaixa>(), true,
     [](ChangeShop& t) -> Call {
         return [&t](CCFAcesso& road) {
             // This method adds to the day's amount, so it is not harmless to repeat: a second
             // sending taken for a new one would leave 200 instead of 100. The row keeps the
             // default flags, so the call goes with an identity and is sent again after a lost
             // answer.
             const auto movement = Make<CCFDadosCupomMovimentoCaixa>(
                 {.vVlrAcumulado = 100_cy, .ulPonteiroECF = t.till.printer, .ulData = t.till.day, .cTipo = 1});
             return road.AcumulaMovimentoCaixa(&movement);
         };
     }},
    {"CancelamentoDeCupom", TargetOf<&CServidorCupomFiscal::Grava>(), false,
     [](ChangeShop& t) -> Call {
         t.Sold(7);
         return [&t](CCFAcesso& road) {
             // A cancellation is a second save of the same coupon. It is rebuilt from the same
             // till and COO as the one sold above and differs from it only in its state; another
             // builder or number here would describe another sale.
             CCFDadosCupom cancelled = CashCoupon(t.till, 7);
             cancelled.GetDados().cSituacao = SituacaoCupom::Cancelado;
             return road.GravaCupomFiscal(&cancelled);
         };
     },
     true, true},
    {"MestreFilialComLimitesDeDesconto", TargetOf<&CServidorMestre::GravaMestreFilial>(), false,
     [](ChangeShop& t) -> Call {
         // The settings are read and extended once, during the preparation. Were this done inside
         // the call, a second sending would read limits already stored and add the two again.
         return [&t, settings = t.BranchWithLimits()](CCFAcesso& road) {
             return road.GravaMestreFilial(t.branch, &settings);
         };
     },
     true, false, true},
    {"MestreComLimiteDeSangria", TargetOf<&CServidorMestre::GravaMestre>(), false,
     [](ChangeShop&) -> Call {
         return [](CCFAcesso& road) {
             CCFDadosMestre master;
             // Reading inside the call does no harm here, because a second sending sets the same
             // 250 over the value already stored. A failed read ends the call with its own error,
             // before a blank record could be written over the settings.
             CF_RETORNA_SE_FALHA(road.LeMestre(&master));
             master.SetLimiteParaSangria(250_cy);
             return road.GravaMestre(&master);
         };
     },
     true, false, true},
    {"MestreAuxiliarComImpressora", TargetOf<&CServidorMestre::GravaMestreAuxiliar>(), false,
     [](ChangeShop&) -> Call {
         return [](CCFAcesso& road) {
             CCFDadosMestreAuxiliar auxiliary;
             // The record is read first so that everything but the printer's name goes back as it
             // was stored.
             CF_RETORNA_SE_FALHA(road.LeMestreAuxiliar(&auxiliary));
             auxiliary.SetNomeImpressora("Balcao 2");
             return road.GravaMestreAuxiliar(&auxiliary);
         };
     },
     true, false, true},
    {"PermissaoDoUsuario", TargetOf<&CServidorConexaoTalvo::GravaPermissaoUsuario>(), false,
     [](ChangeShop&) -> Call {
         return [](CCFAcesso& road) {
             CCFDadosUsuarioPermissao permissions;
             // The write takes the user's whole set of permissions. Starting from an empty record
             // would clear the others along with setting this one.
             CF_RETORNA_SE_FALHA(road.LePermissaoUsuario(TestCompany::kUser, &permissions));
             permissions.SetPermissao_ManterPropriedadesFilial(1);
             return road.GravaPermissaoUsuario(TestCompany::kUser, &permissions);
         };
     },
     true, false, true},
    {"AtalhosNovos", TargetOf<&CServidorMestre::GravaAtalhos>(), false,
     [](ChangeShop&) -> Call {
         return [](CCFAcesso& road) {
             CCFArray<CCFDadosAtalho> shortcuts;
             for (const auto& [command, key] : {std::pair{ComandoAtalho::Gravar, 'G'}, {ComandoAtalho::Fechar, 'F'}})
                 shortcuts.Adiciona(Make<CCFDadosAtalho>(
                     {.ulTela = TelaAtalho::RecebimentoCheque, .ulComando = command, .ucTecla = uint8_t(key)}));
             return road.GravaAtalhos(&shortcuts);
         };
     }},
    {"ExportacaoNova", TargetOf<&CServidorMestre::GravaExportacao>(), false,
     [](ChangeShop&) -> Call {
         return [](CCFAcesso& road) {
             // The code differs from the "EX/2" of the row that deletes a layout, whose search by
             // code must find one layout only.
             auto layout = Make<CCFDadosExportacao>({.ucTipoExportacao = 1, .cSeparador = ';', .szCodigo = "EX/1"});
             for (const uint32_t field : {1u, 2u})
                 layout.AdicionaCampo(Make<CCFDadosExportacaoCampo>({.ulCampo = field}));
             uint32_t position = 0;
             return road.GravaExportacao(0, &layout, &position);
         };
     },
     true, false, true},
    {"CRZEnviadoAoFisco", TargetOf<&CServidorMestre::AtualizaCRZEnvioFisco>(), false,
     [](ChangeShop&) -> Call {
         // The last argument follows the side that the row runs on: false here on the server, true
         // in the next row on the replica.
         return [](CCFAcesso& road) { return road.AtualizaCRZEnvioFisco("BE0001", 12, false); };
     }},
    // As a till notes the last reduction that it sent, on its replica, whatever the replica held.
    {"CRZEnviadoAoFiscoNoTerminal", TargetOf<&CServidorMestre::AtualizaCRZEnvioFisco>(), true,
     [](ChangeShop&) -> Call { return [](CCFAcesso& road) { return road.AtualizaCRZEnvioFisco("BE0001", 3, true); }; }},
    {"DataDasImportacoes", TargetOf<&CServidorMestre::GravaDataAtualizacoes>(), false,
     [](ChangeShop&) -> Call {
         return [](CCFAcesso& road) {
             return road.GravaDataAtualizacoes(FlagCadastro::ProdutosServicos | FlagCadastro::AtualizacaoAutomatica);
         };
     }},
    {"ExportacaoExcluida", TargetOf<&CServidorMestre::ExcluirExportacao>(), false,
     [](ChangeShop& t) -> Call {
         t.Made([](CCFAcesso& road) {
             auto layout = Make<CCFDadosExportacao>({.ucTipoExportacao = 1, .cSeparador = ';', .szCodigo = "EX/2"});
             layout.AdicionaCampo(Make<CCFDadosExportacaoCampo>({.ulCampo = 1}));
             uint32_t position = 0;
             return road.GravaExportacao(0, &layout, &position);
         });
         // The position given by the save above does not reach this process when the preparation
         // ran in another one, so the layout is looked up by its code.
         CCFDono<_REG_CF_PONTEIROSPS> found;
         EXPECT_EQ(
             t.company.Connect(false)->BuscaPonteirosExportacao({.szCodigo = "EX/2", .ucTipoExportacao = 1}, &found),
             S_OK);
         // The position is taken only when the search finds exactly one layout, and is 0
         // otherwise. It is copied out of the list because the list belongs to found, which ends
         // with the preparation, while the call is made later.
         const uint32_t position = found.ulQuantidade == 1 ? found.pLista[0] : 0;
         return [position](CCFAcesso& road) { return road.ExcluirExportacao(position); };
     }},
    {"ParametrosDaIntegracaoDaIntranet", TargetOf<&CServidorMestre::GravaParametrosIntegracaoZafirela>(), false,
     [](ChangeShop&) -> Call {
         return [](CCFAcesso& road) {
             CCFDadosParametrosIntegracaoZafirela settings;
             settings.SetDataInicioIntegracao(20260101);
             return road.GravaParametrosIntegracaoZafirela(&settings);
         };
     }},
    {"ListaMovimentoCaixa", TargetOf<&CServidorCupomFiscal::GravaListaMovimentoCaixa>(), false,
     [](ChangeShop& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosCupomMovimentoCaixa> movements;
             // Gives 30 for kind 1 and 60 for kind 2. On the server a stored list replaces the
             // amounts where AcumulaMovimentoCaixa adds to them, so sending it twice still leaves
             // 30 and 60.
             for (const uint8_t kind : {1, 2})
                 movements.Adiciona(Make<CCFDadosCupomMovimentoCaixa>({.vVlrAcumulado = kind * 30_cy,
                                                                       .ulPonteiroECF = t.till.printer,
                                                                       .ulData = t.till.day,
                                                                       .cTipo = kind}));
             return road.GravaListaMovimentoCaixa(&movements);
         };
     },
     true, false, false},
    {"CupomNoTerminal", TargetOf<&CServidorCupomFiscal::Grava>(), true,
     [](ChangeShop& t) -> Call {
         // The row sets tillReads, like the two others that save whole coupons through Grava and
         // GravaLista: a till that starts reads the coupons' headers, and a coupon saved by half
         // would show there.
         return [&t](CCFAcesso& road) {
             CCFDadosCupom coupon = FullCoupon(t.till, 9);
             return road.GravaCupomFiscal(&coupon);
         };
     },
     true, true},
    {"ListaCupomFiscal", TargetOf<&CServidorCupomFiscal::GravaLista>(), false,
     [](ChangeShop& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosCupom> coupons{FullCoupon(t.till, 1), CashCoupon(t.till, 2)};
             return road.GravaListaCupomFiscal(&coupons);
         };
     },
     true, true, false},
    {"RetiradaDeCheque", TargetOf<&CServidorCupomFiscal::GravaListaRetiradaCheque>(), false,
     [](ChangeShop& t) -> Call {
         // The second argument makes it a coupon paid partly by cheque. With the default the sale
         // would be the cash coupon, and the search in the call would have no cheque to withdraw.
         t.Sold(5, true);
         return [](CCFAcesso& road) {
             CCFArray<CCFDadosChequeRecebido> cheques;
             EXPECT_EQ(road.BuscaListaChequeRecebido({}, &cheques), S_OK);
             // Sets the same two values whatever the cheque held before, so a second sending asks
             // for the same state as the first.
             for (CCFDadosChequeRecebido& cheque : cheques) {
                 cheque.SetRetirado(1);
                 cheque.SetPonteiroUsuario(7);
             }
             return road.GravaListaRetiradaCheque(&cheques);
         };
     },
     true, false, false},
    {"CancelamentoDeDAV", TargetOf<&CServidorPVDAV::AlteraSituacao>(), false,
     [](ChangeShop& t) -> Call {
         const uint64_t key = t.Saved(FullPreSale(t.till, TipoPVDAV::DAV));
         return [key](CCFAcesso& road) { return road.AlteraSituacaoPVDAV(key, SituacaoPVDAV::Cancelado, 1); };
     }},
    // As the rules cancel a printed DAV: its items and totals cancelled, and the marks of its printing kept, in one
    // save.
    {"CancelamentoDeDAVImpressoPelasRegras", TargetOf<&CServidorPVDAV::Grava>(), false,
     [](ChangeShop& t) -> Call {
         const uint64_t key = t.Saved(FullPreSale(t.till, TipoPVDAV::DAV));
         t.Printed(key);
         return [key](CCFAcesso& road) {
             // The rules are made anew at each sending, so a repeated call knows of the first one
             // only through what is stored.
             CCFTrataDadosDAV rules;
             if (Failed(rules.Inicializa(TestCompany::Identity())))
                 return E_FAIL;
             // The rules ask for the wider connection type. The cast is to a reference, so a
             // connection of another kind throws std::bad_cast instead of giving a null pointer.
             rules.SetConexoes(&dynamic_cast<CCFBufferDados&>(road));
             if (rules.CancelaDAV(key))
                 return S_OK;
             // Sent again once its save stood, it finds the DAV cancelled and refuses to cancel it again.
             CCFArray<CCFDadosPVDAV> read;
             // A refusal counts as success only if the header read back carries the cancelled
             // mark. A failed read, a missing document or a DAV that still stands gives E_FAIL, so
             // a cancellation that really failed is not hidden.
             return Succeeded(road.LePonteirosPVDAV({&key, 1}, &read, LeituraPVDAV::Cabecalho)) && read.size() == 1 &&
                            (read[0].GetSituacao() & SituacaoPVDAV::Cancelado)
                        ? S_OK
                        : E_FAIL;
         };
     },
     true, false, true,
     "a write that fails once within it ends the process, and leaves a DAV whose payment form and condition the check "
     "refuses"},
    {"PreVendaLevadaPeloCupom", TargetOf<&CServidorPVDAV::RelacionaCupom>(), false,
     [](ChangeShop& t) -> Call {
         const uint64_t key = t.Saved(FullPreSale(t.till));
         return [key, &t](CCFAcesso& road) {
             // No coupon is sold beforehand: the link only names one, the first of the till's day
             // with COO 11. The same call also asks for the Adquirido mark of the pre-sale to be
             // set to 1, so the link and the state have to change together.
             const auto link = Make<CCFDadosPVDAVRelacaoCupom>({.ulChaveCompostaPVDAV = key,
                                                                .ulPonteiroCupom = 1,
                                                                .ulDataEmissaoCupom = t.till.day,
                                                                .ulNumeroCOOCF = 11,
                                                                .cFlagAlteracaoSituacao = SituacaoPVDAV::Adquirido,
                                                                .cValorAlteracaoSituacao = 1});
             return road.RelacionaPVDAVCupom(&link);
         };
     }},
    {"PreVendaNova", TargetOf<&CServidorPVDAV::Grava>(), false,
     [](ChangeShop& t) -> Call {
         // The key starts from 0 at each sending, so a repeated call asks for a new document once
         // more. Its identity is what tells it from a second pre-sale with equal contents.
         return [&t](CCFAcesso& road) {
             const CCFDadosPVDAV preSale = FullPreSale(t.till);
             uint64_t key = 0;
             uint32_t answer = 0;
             return road.GravaPVDAV(0, &preSale, &key, &answer);
         };
     }},
    // A DAV holds no stock: found applied, its save makes none of the stock's copies.
    {"DAVNovo", TargetOf<&CServidorPVDAV::Grava>(), false,
     [](ChangeShop& t) -> Call {
         return [&t](CCFAcesso& road) {
             const CCFDadosPVDAV dav = FullPreSale(t.till, TipoPVDAV::DAV);
             uint64_t key = 0;
             uint32_t answer = 0;
             return road.GravaPVDAV(0, &dav, &key, &answer);
         };
     }},
    {"MovimentosDeEstoqueDeDoisSaldos", TargetOf<&CServidorConexaoTalvo::MovimentaSaldoEstoque>(), false,
     [](ChangeShop& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFArray<CCFDadosMovimentacaoEstoque> movements;
             // The quantities differ, 1 of rice and 2 of beans, so a balance that took the other's
             // movement would be noticed. Both go in one call and so must be applied together.
             movements.Adiciona(NovaMovimentacaoEstoque(1_cy, t.rice, TipoMovimentoEstoque::Baixa));
             movements.Adiciona(NovaMovimentacaoEstoque(2_cy, t.beans, TipoMovimentoEstoque::Baixa));
             return road.MovimentaSaldoEstoque(&movements, t.branch);
         };
     }},
    {"PreVendaAdquirida", TargetOf<&CServidorPVDAV::AdquirePVDAV>(), false,
     [](ChangeShop& t) -> Call {
         const uint64_t key = t.Saved(FullPreSale(t.till));
         return [key](CCFAcesso& road) {
             CCFDadosPVDAV taken;
             return road.AdquirePVDAV(key, &taken);
         };
     }},
    {"StatusDeIntegracaoDoCupomEDeSeusItens", TargetOf<&CServidorCupomFiscal::AtualizaStatusIntegracao>(), false,
     [](ChangeShop& t) -> Call {
         t.Sold(11);
         return [&t](CCFAcesso& road) {
             // There is one mark for each product of the till, each saying that the item's stock
             // is integrated. The status below points into this vector without owning it, so the
             // marks must live until the call has returned, and their count must be the
             // ulQuantItens given with them.
             std::vector<_REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAO_ITEMPS> marks(t.till.products.size(),
                                                                              {.cIntegradoEstoque = 1});
             const _REG_CF_CUPOM_FISCAL_STATUS_INTEGRACAOPS status{.ulChaveCompostaCupomFiscal = t.FirstCoupon(),
                                                                   .ulQuantItens = uint32_t(marks.size()),
                                                                   .cAtualizaIntegracaoEstoque = 1,
                                                                   .cIntegradoEstoque = 1,
                                                                   .pListaItemps = marks.data()};
             return road.AtualizaStatusIntegracaoCupomFiscal({&status, 1});
         };
     }},
    {"NotaFiscalDoCupom", TargetOf<&CServidorCupomFiscal::GravaIntegracaoNotaFiscal>(), false,
     [](ChangeShop& t) -> Call {
         t.Sold(12);
         return [&t](CCFAcesso& road) {
             // The invoice is tied to the coupon by key, the first of the day; the COO 12 of the
             // sale plays no part. This holds because the row sells one coupon and no more.
             const auto invoice = Make<CCFDadosCupomNotaFiscal>({55});
             return road.GravaIntegracaoNotaFiscal(t.FirstCoupon(), &invoice);
         };
     }},
    {"NFCeDoCupom", TargetOf<&CServidorCupomFiscal::GravaIntegracaoNFCe>(), false,
     [](ChangeShop& t) -> Call {
         t.Sold(13);
         return [&t](CCFAcesso& road) {
             const auto invoice = Make<CCFDadosCupomNotaFiscal>({56});
             return road.GravaIntegracaoNFCe(t.FirstCoupon(), &invoice);
         };
     }},
    {"NotaFiscalDesfeita", TargetOf<&CServidorCupomFiscal::DesfazIntegracaoNotaFiscal>(), false,
     [](ChangeShop& t) -> Call {
         t.Sold(14);
         // The undoing needs an invoice to take away, so one is tied to the coupon first. The
         // order counts: the coupon has to be stored before its invoice, and each step is a
         // preparation of its own.
         t.Made([&t](CCFAcesso& road) {
             const auto invoice = Make<CCFDadosCupomNotaFiscal>({57});
             return road.GravaIntegracaoNotaFiscal(t.FirstCoupon(), &invoice);
         });
         return [&t](CCFAcesso& road) { return road.DesfazIntegracaoNotaFiscal(t.FirstCoupon()); };
     }},
    {"ClienteDaNotaFiscal", TargetOf<&CServidorCupomFiscal::GravarDadosNotaFiscal>(), false,
     [](ChangeShop& t) -> Call {
         t.Sold(15);
         return [&t](CCFAcesso& road) {
             // This coupon only carries the customer. Which stored coupon is meant is said by the
             // position beside it, the day and number 1, so the fields left at zero here describe
             // no sale.
             const auto customer = Make<CCFDadosCupom>({.ulPonteiroCliente = 9});
             return road.GravarDadosNotaFiscal({t.till.day, 1}, &customer);
         };
     }},
    {"DataDeSincronizacaoDoTerminal", TargetOf<&CServidorMestre::AtualizaDataSincronizacao>(), false,
     [](ChangeShop& t) -> Call {
         return [&t](CCFAcesso& road) {
             CCFDadosInfoSincronizacao report;
             report.SetFlagsAtualizacao(FlagCadastro::ProdutosServicos | FlagCadastro::EmissoresECF);
             report.SetDataUltimoMovimento(t.till.day);
             report.SetNumeroSerial("BE0001");
             return road.AtualizaDataSincronizacao(&report);
         };
     }},
    {"CuponsIntegradosNaIntranet", TargetOf<&CServidorCupomFiscal::GravaIntegradoIntranetZafirela>(), false,
     [](ChangeShop& t) -> Call {
         t.Sold(17);
         t.Sold(18);
         return [&t](CCFAcesso& road) {
             // The positions 1 and 2 follow the order of the two sales above, COO 17 and then 18.
             // The list points into this array, so the array has to stay in scope until the call
             // returns.
             std::array<_REG_CF_POSICAO_CUPOMPS, 2> coupons{{{t.till.day, 1}, {t.till.day, 2}}};
             const _REG_CF_LISTA_POSICAO_CUPOMPS list{.ulQuantidade = 2, .pLista = coupons.data()};
             return road.GravaIntegradoIntranetZafirela(&list, 1);
         };
     }},
    {"ImpressaoDoMapaResumo", TargetOf<&CServidorMapaResumo::GravaImpressaoMapaResumo>(), false,
     [](ChangeShop& t) -> Call {
         return [&t](CCFAcesso& road) {
             const _REG_CF_CTRL_IMPRESSAO_MAPA_RESUMOPS printed{
                 .ulData = t.till.day, .ulNrMapa = 5, .ulPonteiroFilial = t.branch};
             return road.GravaImpressaoMapaResumo(&printed);
         };
     }},
    {"StatusDeIntegracaoDeDoisMapasResumo", TargetOf<&CServidorMapaResumo::AtualizaStatusIntegracao>(), false,
     [](ChangeShop& t) -> Call {
         t.Made([&t](CCFAcesso& road) {
             CCFArray<CCFDadosMapaResumo> summaries{DailySummary(t.till, 1), DailySummary(t.On(t.till.day + 1), 2)};
             return road.GravaListaMapaResumo(&summaries);
         });
         return [&t](CCFAcesso& road) {
             std::vector<_REG_CF_MAPA_RESUMO_STATUS_INTEGRACAOPS> status;
             // Each summary is the first of its own day, so both keys use number 1 and differ in
             // the day, such as 20260310 and 20260311. Adding 1 to a date held as a number works
             // as long as the till's day is not the last of its month; the summaries stored above
             // use the same sum.
             for (const uint32_t day : {t.till.day, t.till.day + 1})
                 status.push_back({.ulChaveCompostaMapaResumo = CCFChaveComposta::DoMapaResumo(day, 1),
                                   .cAtualizaIntegracaoFiscal = 1,
                                   .cAtualizaIntegracaoEstoque = 1,
                                   .cIntegradoFiscal = 1,
                                   .cIntegradoEstoque = 1});
             return road.AtualizaStatusIntegracaoMapaResumo(status);
         };
     }},
    // As a terminal updates its printer's own figures, on the server and on its replica.
    {"EmissorAtualizadoPeloTerminal", TargetOf<&CServidorConexaoTalvo::AtualizaEmissorECF>(), false,
     [](ChangeShop&) { return ChangeShop::PrinterUpdate(3); }},
    {"EmissorAtualizadoNoTerminal", TargetOf<&CServidorConexaoTalvo::AtualizaEmissorECF>(), true,
     [](ChangeShop&) { return ChangeShop::PrinterUpdate(4); }},
    // The stock of a branch refreshed from the ERP, once a sale has moved it: the balances set again as the ERP has
    // them, the control's date moved on, and the stock's copies made again.
    {"SaldoDoEstoqueAtualizadoPeloERP", TargetOf<&CServidorConexaoTalvo::AtualizaSaldoEstoque>(), false,
     [](ChangeShop& t) -> Call {
         // The simulator is installed under the company's name before the refresh is made, because
         // the call takes its balances from the ERP. The sale then moves the stock away from those
         // balances, which gives the refresh something to set back.
         sim::erp::Install(TestCompany::kName);
         t.Sold(19);
         return [branch = t.branch](CCFAcesso& road) {
             CCFDadosAtualizaCtrlEstoque day;
             day.GetDados() = {.ulPonteiroECF = 1, .ulPonteiroFilial = branch, .ulDataAtualizacao = 20260311};
             return road.AtualizaSaldoEstoque(&day);
         };
     }},
    {"CupomRemovido", TargetOf<&CServidorCupomFiscal::Remove>(), false,
     [](ChangeShop& t) -> Call {
         t.Sold(16);
         // The coupon is named by day and position, so the COO 16 of the sale does not appear. It
         // is position 1 because nothing else was sold in this shop before it.
         return [&t](CCFAcesso& road) { return road.RemoveCupomFiscal({t.till.day, 1}); };
     }},
};

// The rows of every changing method of the host's table, in its order; a method with none gets an empty row, which
// fails.
inline std::vector<Row> RowsOfTheHost() {
    std::vector<Row> rows;
    // Walking the table on the outside gives the table's order however kRows is arranged, and
    // several rows of one method stay together in the order they are written. A row whose method
    // the table does not list as changing is never picked.
    for (const Target& method : ChangingMethodsOfTheHost()) {
        if (Left(method))
            continue;
        const size_t before = rows.size();
        for (const Row& row : kRows) {
            if (row.method == method)
                rows.push_back(row);
        }
        // No row was added for this method. The empty prepare throws std::bad_function_call when
        // invoked, so a changing method new to the table needs either a row in kRows or an entry
        // with its reason in LeftOutOfTheSweep.
        if (rows.size() == before)
            rows.push_back({"SemChamada", method, false, {}});
    }
    return rows;
}

// Gives for instance "CupomFiscal_Grava_CupomNoTerminal". GoogleTest wants parameter names that
// are unique within the suite and made of letters, digits and underscores, so two rows of one
// method need different names, without accents, spaces or hyphens.
inline std::string Name(const testing::TestParamInfo<Row>& row) {
    return NameOf(row.param.method) + "_" + row.param.name;
}
