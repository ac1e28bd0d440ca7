#pragma once

// The fixtures of the tax files against what the printer counted: a small shop whose day is logged, reduced and
// chained to the two days before it, and every file of the month that declares it.

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/records/RegCupom.h"
#include "data/files/records/RegMapaResumo.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/RegistrosManutencao.h"
#include "fiscal/books/lfpd/CFGeradorArquivoCotepe3505.h"
#include "fiscal/books/sef/CFGeradorArquivoSEFIIPE.h"
#include "fiscal/books/sped/CFGeradorArquivoCotepe0908.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSped1600.h"
#include "fiscal/books/sped1600/CFGeradorArquivoSpedKRFiscal.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "fiscal/paf/CFGeradorArquivoVendasIdentificadas.h"
#include "fiscal/paf/MsgPAF.h"
#include "tests/fiscal/books/SmallShop.h"

// A copy of a coupon's record appended to its day file, as a restore or a copy gone wrong leaves it: every file that
// declares the day's sales would declare that coupon twice, so none of them is written or signed.
class RepeatedCOO : public SmallShop {
protected:
    struct File {
        std::string_view name;
        std::function<bool(RepeatedCOO&, std::string&)> generate;  // gives the path written
    };

    template <class Generator, class... Arguments>
    static bool Run(RepeatedCOO& test, std::string& path, const Arguments&... arguments) {
        auto generator = test.Start<Generator>();
        test.clock_.Advance(std::chrono::seconds(1));  // each attempt names a file of its own
        const bool written = generator.GerarArquivo(arguments...);
        path = generator.GetNomeArquivo();
        return written;
    }

    // Writes each file, then removes them; gives their folder.
    std::string ExpectEveryFileWritten() {
        LogReductionOnce();
        std::string folder;
        for (const File& file : files_) {
            std::string path;
            EXPECT_TRUE(file.generate(*this, path)) << file.name << " " << LastMessage();
            folder = platform::ParentFolder(path);
        }
        for (const std::string& name : platform::ListFiles(folder))
            platform::RemoveFile(folder + "/" + name);
        return folder;
    }

    // The day's reduction joins the printer's log once the day's coupons are counted.
    void LogReductionOnce() { LogTheDay(); }

    const uint32_t branch_ = till_.branch;
    const _REG_CF_PARAMETROS_COTEPE_0908PS month_{.ulDataInicial = 20260101,
                                                  .ulDataFinal = 20260131,
                                                  .ulPonteiroFilial = branch_,
                                                  .ucPerfil = PerfilCotepe0908::A};

    const std::vector<File> files_{
        {"SPED Fiscal",
         [](RepeatedCOO& t, std::string& path) {
             return Run<CCFGeradorArquivoCotepe0908>(
                 t, path,
                 CCFGeradorArquivoCotepe0908::REG_PARAMETROS{.ulPonteiroFilial = t.branch_,
                                                             .ulDataInicial = 20260101,
                                                             .ulDataFinal = 20260131,
                                                             .ucPerfil = 'A'});
         }},
        {"LFPD",
         [](RepeatedCOO& t, std::string& path) {
             return Run<CCFGeradorArquivoCotepe3505>(t, path, t.branch_, 20260101u, 20260131u);
         }},
        {"SEF II",
         [](RepeatedCOO& t, std::string& path) {
             return Run<CCFGeradorArquivoSEFIIPE>(
                 t, path,
                 REG_CF_FILTRO_SEF{.ulPonteiroFilial = t.branch_, .ulDataInicial = 20260101, .ulDataFinal = 20260131});
         }},
        {"1600", [](RepeatedCOO& t, std::string& path) { return Run<CCFGeradorArquivoSped1600>(t, path, t.month_); }},
        {"1600 KR",
         [](RepeatedCOO& t, std::string& path) { return Run<CCFGeradorArquivoSpedKRFiscal>(t, path, t.month_); }},
        {"registers",
         [](RepeatedCOO& t, std::string& path) {
             REG_CF_PARAMETROS_REGISTROS_PAF parameters{
                 .ulPonteiroFilial = t.branch_, .ulDataInicial = 20260101, .ulDataFinal = 20260131};
             return Run<CCFGeradorArquivoRegistrosPAF>(t, path, &parameters, nullptr);
         }},
        // It takes only the sales that stand, of those origins, and still refuses a day that is not whole.
        {"buyers' sales",
         [](RepeatedCOO& t, std::string& path) {
             return Run<CCFGeradorArquivoVendasIdentificadas>(t, path, t.branch_, "", CCFDataEx(202601, 0));
         }},
    };
};

// The printer's log of finished coupons against the coupons stored: a record gone from a day file, and COOs stored
// under a day before the COOs that they follow, are refused by every file as a COO twice is; a COO that the printer
// logged and no later coupon or reduction has passed is a sale cut short, which refuses nothing.
class CountedCoupons : public RepeatedCOO {
protected:
    void SetUp() override {
        RepeatedCOO::SetUp();
        for (const uint32_t coo : {601u, 602u, 603u})
            ASSERT_NO_FATAL_FAILURE(LogFinished(coo, kDay));
    }

    // With the printer's CCF that the shop's coupons keep, their COO.
    void LogFinished(uint32_t coo, uint32_t day, uint16_t operation = TipoOperacao::FinalizacaoCupom) {
        Log(coo, day, operation, coo);
    }

    // The day file without the record of `coo` and all after it, or without that one alone.
    void Cut(uint32_t coo, bool toTheEnd) {
        const std::string day = shop_.Folder() + "CFCXCF20260115.DAT";
        const std::string bytes = platform::ReadFile(day);
        for (size_t at = sizeof(REG_CF_CUPOM); at < bytes.size(); at += sizeof(REG_CF_CUPOM)) {
            REG_CF_CUPOM record;
            std::memcpy(&record, bytes.data() + at, sizeof record);
            if (record.ulNumeroCOO == coo)
                return platform::ReplaceFile(
                    day, bytes.substr(0, at) + (toTheEnd ? "" : bytes.substr(at + sizeof(REG_CF_CUPOM))));
        }
        FAIL() << "no coupon " << coo;
    }

    void ExpectEveryFileRefuses(NumeroMensagem message, const std::string& said) {
        LogReductionOnce();
        for (const File& file : files_) {
            std::string path;
            EXPECT_FALSE(file.generate(*this, path)) << file.name;
            EXPECT_EQ(LastMessage(), message) << file.name;
            EXPECT_EQ(shop_.Server().GetUltimoErro()->GetMensagemErro(), said) << file.name;
            EXPECT_FALSE(platform::FileExists(path)) << file.name;
        }
    }

    static std::string Said(NumeroMensagem message, const auto&... values) {
        return PreencheMensagem(LeTextoMensagem(message), values...);
    }
};

// The day's coupons against its daily summary, whose totalisers bear no seal and whose coupons bear a seal that anyone
// can make again: a figure changed in the summary, one bit of it flipped, or a coupon made a cancelled one and sealed
// again, is refused by every file, since each would declare figures that the printer did not count.
class SummaryFigures : public CountedCoupons {
public:
    // Rewrites the totaliser that holds `value`, as a hand outside the system would.
    void PatchTotaliser(CURRENCY value, const std::function<void(REG_CF_MAPA_RESUMO_TOTALIZADOR&)>& change) {
        const std::string file = shop_.Folder() + "CFMRTOT20260115.DAT";
        std::string bytes = platform::ReadFile(file);
        for (size_t at = sizeof(REG_CF_MAPA_RESUMO_TOTALIZADOR); at < bytes.size();
             at += sizeof(REG_CF_MAPA_RESUMO_TOTALIZADOR)) {
            REG_CF_MAPA_RESUMO_TOTALIZADOR totaliser;
            std::memcpy(&totaliser, bytes.data() + at, sizeof totaliser);
            if (totaliser.vValor != value)
                continue;
            change(totaliser);
            std::memcpy(bytes.data() + at, &totaliser, sizeof totaliser);
            return platform::ReplaceFile(file, bytes);
        }
        FAIL() << "no totaliser of " << value;
    }

    // Rewrites a day's summary through the record engine, which seals it again.
    void PatchSummary(const std::function<void(REG_CF_MAPA_RESUMO&)>& change, uint32_t day = kDay) {
        CCFArqRegistros<REG_CF_MAPA_RESUMO> open;
        ASSERT_EQ(open.Abrir(shop_.Folder() + Formata("CFMRCAB%u.DAT", day), ModoArquivo::Gravacao, Criacao::Nunca),
                  S_OK);
        REG_CF_MAPA_RESUMO summary{};
        uint32_t position = 1;
        ASSERT_EQ(open.Le(position, summary), S_OK);
        change(summary);
        ASSERT_EQ(open.Grava(position, summary), S_OK);
        ASSERT_EQ(open.Fechar(), S_OK);
    }

    // Rewrites a coupon through the record engine, which seals it again.
    void PatchCoupon(uint32_t coo, const std::function<void(REG_CF_CUPOM&)>& change) {
        CCFArqRegistros<REG_CF_CUPOM> open;
        ASSERT_EQ(open.Abrir(shop_.Folder() + "CFCXCF20260115.DAT", ModoArquivo::Gravacao, Criacao::Nunca), S_OK);
        for (uint32_t position = 1;; ++position) {
            REG_CF_CUPOM coupon{};
            ASSERT_EQ(open.Le(position, coupon), S_OK) << "no coupon " << coo;
            if (coupon.ulNumeroCOO != coo)
                continue;
            change(coupon);
            ASSERT_EQ(open.Grava(position, coupon), S_OK);
            break;
        }
        ASSERT_EQ(open.Fechar(), S_OK);
    }
};

// Three days of the printer, the 13th and the 14th without sales, each closed by its reduction, which the COO log holds
// with the counters after it: CRZ 5, 6 and 7, COO of reduction 580, 590 and 616, the grand total moving on by each
// day's gross. Whatever of what the printer counted is removed, cut short or changed and sealed again, every file of
// the month is refused with a message that names the printer and the day.
class PrinterChain : public SummaryFigures {
public:
    static constexpr uint32_t kDays[] = {20260113, 20260114};

    void SetUp() override {
        SummaryFigures::SetUp();
        const _REG_CF_MAPA_RESUMOPS& last = day_.Summary().GetDados();
        const CURRENCY before = last.vTotalizadorGeral - last.vVendaBruta;
        // After 999999 the printer counts from 1 again.
        const auto coo = [](uint32_t counted) { return (counted - 1) % 999'999 + 1; };
        for (uint32_t i = 0; i < 2; ++i) {
            auto summary = Make<CCFDadosMapaResumo>({.vTotalizadorGeral = before,
                                                     .ulPonteiroECF = till_.printer,
                                                     .ulPonteiroFilial = till_.branch,
                                                     .ulDataMovimentacao = kDays[i],
                                                     .ulDataEmissao = kDays[i],
                                                     .ulHoraEmissao = 200000,
                                                     .ulCRO = 1,
                                                     .ulCRZ = 5 + i,
                                                     .ulCOOReducaoZ = coo(firstReduction_ + 10 * i),
                                                     .ulCOOInicial = coo(firstReduction_ - 9 + 10 * i),
                                                     .ulCOOFinal = coo(firstReduction_ - 1 + 10 * i),
                                                     .cOrigem = OrigemMapaResumo::ReducaoZ});
            uint64_t key = 0;
            ASSERT_EQ(shop_.Server().GravaMapaResumo(0, &summary, &key), S_OK);
            CountedDay reduced;
            ASSERT_EQ(reduced.Begin(shop_.Server(), summary), S_OK);
            ASSERT_EQ(reduced.LogReduction(shop_.Server(), demo::kPrinter.serial), S_OK);
        }
        // Begin stored each a second time: the chain keeps the first copy of each day.
        for (const uint32_t day : kDays) {
            const std::string file = Summary(day);
            platform::ReplaceFile(file, Read(file).substr(0, 2 * sizeof(REG_CF_MAPA_RESUMO)));
        }
    }

    std::string Summary(uint32_t day) const { return shop_.Folder() + Formata("CFMRCAB%u.DAT", day); }

    // The shop's record files as they stand, to be put back after each damage.
    std::map<std::string, std::string> DataFiles() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : platform::ListFiles(shop_.Folder()))
            if (name.ends_with(".DAT"))
                files[name] = Read(shop_.Folder() + name);
        return files;
    }

    // Puts back the record files as `DataFiles` gave them, and removes those made since.
    void RestoreDataFiles(const std::map<std::string, std::string>& files) const {
        for (const std::string& name : platform::ListFiles(shop_.Folder()))
            if (name.ends_with(".DAT") && !files.contains(name))
                platform::RemoveFile(shop_.Folder() + name);
        for (const auto& [name, bytes] : files)
            platform::ReplaceFile(shop_.Folder() + name, bytes);
    }

    uint32_t firstReduction_ = 580;  // the COO of the 13th's reduction

    void Patch(uint32_t day, const std::function<void(REG_CF_MAPA_RESUMO&)>& change) { PatchSummary(change, day); }

    void RemoveDay(uint32_t day, std::string_view prefix = "") {
        const std::string ending = Formata("%u.DAT", day);
        for (const std::string& name : platform::ListFiles(shop_.Folder()))
            if (name.starts_with(prefix) && name.ends_with(ending))
                platform::RemoveFile(shop_.Folder() + name);
    }

    // The 15th reduced twice: reduction 7 closed coupons 601 to 603, and the printer, reduced again before the next
    // date, counted coupon 620 under reduction 8 (COO 621), which `second` holds.
    void ReduceTheFifteenthAgain(CountedDay& second) {
        LogReductionOnce();
        const _REG_CF_MAPA_RESUMOPS& seventh = day_.Summary().GetDados();
        CCFDadosMapaResumo eighth = CountedSummary(till_, 8);
        eighth.GetDados().vTotalizadorGeral = seventh.vTotalizadorGeral;
        eighth.GetDados().ulCRO = seventh.ulCRO;
        eighth.GetDados().ulCOOReducaoZ = 621;
        eighth.GetDados().ulCOOInicial = 617;
        eighth.GetDados().ulCOOFinal = 620;
        eighth.GetDados().ulHoraEmissao = 230000;
        ASSERT_EQ(second.Begin(shop_.Server(), eighth), S_OK);
        CCFDadosCupom coffee = Coupon(620, {{coffee_, 1_cy, 18.5_cy, 12_cy, SituacaoTributaria::Tributado}},
                                      shop_.PaymentForm(demo::kCash));
        coffee.GetDados().ulNumeroGNF = kGNF;
        ASSERT_EQ(shop_.Server().GravaCupomFiscal(&coffee), S_OK);
        ASSERT_EQ(second.Count(shop_.Server(), coffee), S_OK);
        ASSERT_NO_FATAL_FAILURE(LogFinished(620, kDay));
        ASSERT_EQ(second.LogReduction(shop_.Server(), demo::kPrinter.serial), S_OK);
    }

    // The errors of the check of the coupons, which holds every month against what the printers counted.
    std::vector<std::string> CheckErrors() {
        CCFArray<CCFDadosTipoMensagem> messages;
        EXPECT_EQ(shop_.Server().ExecutaCheck({.ucCupom = 1}, &messages), S_OK);
        std::vector<std::string> errors;
        for (const CCFDadosTipoMensagem& message : messages)
            if (message.GetTipoMensagem() == TipoMensagem::Erro)
                errors.push_back(message.GetMensagem());
        return errors;
    }

    // Every file refuses, with one of the messages of the chain, naming the printer and the day.
    void ExpectEveryFileRefusesTheDay(const std::string& day) {
        LogReductionOnce();
        for (const File& file : files_) {
            std::string path;
            EXPECT_FALSE(file.generate(*this, path)) << file.name;
            const std::string said = shop_.Server().GetUltimoErro()->GetMensagemErro();
            EXPECT_THAT(said, testing::HasSubstr(day)) << file.name;
            // Totalisers that cannot be read name no printer.
            if (LastMessage() != Msg::MapaResumoIlegivel) {
                EXPECT_THAT(said, testing::HasSubstr(demo::kPrinter.serial)) << file.name << " " << said;
            }
            EXPECT_FALSE(platform::FileExists(path)) << file.name;
        }
    }
};
