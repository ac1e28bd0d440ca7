// The report generator. A report session holds one run, from its start until the library is unloaded or the next run
// starts. The company's `reports` say, for each report code, which fields the user chose and the headings that he gave
// them; the rows are written to the run's file when the caller finishes it.

#include <map>
#include <memory>

#include "erp/records/CFDFDadosRelatorio.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "sim/erp/core/Storage.h"
#include "sim/erp/entry/Call.h"

using namespace sim::erp;

namespace {

enum Command : uint32_t { OpenRecord = 1, CloseRecord = 2, OpenLine = 3, CloseLine = 4, Finish = 5, Close = 6 };

struct Run {
    std::string file;
    std::string title;
    std::vector<uint16_t> fields;
    std::map<uint16_t, std::string> headings;
    bool subordinateLines = false;
    uint32_t showFilters = 0;

    std::string described;  // "code:kind:width[:heading]" of each field, in the order the caller described them
    std::vector<std::string> rows;
    std::string row;
    size_t values = 0;  // in the open row
    bool recordOpen = false, lineOpen = false, finished = false, closed = false;
};

Run& RunOf(SessaoERP* session) {
    if (session == nullptr || *session == nullptr)
        Refuse("O gerador de relatórios não foi iniciado.");
    Run& run = *static_cast<Run*>(*session);
    if (run.closed)
        Refuse("O relatório já foi encerrado.");
    return run;
}

// The company's settings of a report, by its code; null when it has none.
const Json* Settings(const Json& company, std::string_view component) {
    const auto reports = company.find("reports");
    if (reports == company.end())
        return nullptr;
    for (const auto& [code, settings] : reports->items()) {
        if (Cp1252::EqualNoCase(code, component))
            return &settings;
    }
    return nullptr;
}

// Only a code that is listed ever becomes a path.
Json CompanyNamed(std::string_view code) {
    for (const std::string& known : CompanyCodes()) {
        if (Cp1252::EqualNoCase(known, code))
            return LoadCompany(known);
    }
    Refuse("Empresa desconhecida.");
}

// The file separates fields by ';' and their parts by ':', so a heading holds neither.
std::map<uint16_t, std::string> HeadingsOf(const Json& settings) {
    std::map<uint16_t, std::string> headings;
    const Json given = settings.value("headings", Json::object());
    for (const auto& [code, heading] : given.items()) {
        const std::string text = heading.get<std::string>();
        if (text.find_first_of(";:\r\n") != std::string::npos)
            Refuse("O título do campo " + code + " tem um caractere que o relatório não aceita.");
        headings[static_cast<uint16_t>(std::stoul(code))] = text;
    }
    return headings;
}

void StartRow(Run& run, bool subordinate) {
    run.row = subordinate ? "  " : "";
    run.values = 0;
}

void EndRow(Run& run) {
    run.rows.push_back(std::move(run.row));
    run.row.clear();
}

void Execute(Run& run, uint32_t command) {
    const bool rowOpen = run.recordOpen || run.lineOpen;
    switch (command) {
        case OpenRecord:
            if (rowOpen || run.finished)
                Refuse("Há um registro aberto no relatório.");
            run.recordOpen = true;
            return StartRow(run, false);
        case CloseRecord:
            if (!run.recordOpen || run.lineOpen)
                Refuse("Não há registro aberto no relatório.");
            run.recordOpen = false;
            return EndRow(run);
        case OpenLine:
            if (!run.recordOpen || run.lineOpen || !run.subordinateLines)
                Refuse("O relatório não aceita uma linha subordinada agora.");
            EndRow(run);
            run.lineOpen = true;
            return StartRow(run, true);
        case CloseLine:
            if (!run.lineOpen)
                Refuse("Não há linha subordinada aberta no relatório.");
            run.lineOpen = false;
            EndRow(run);
            // The record goes on; its later values would follow its lines.
            return StartRow(run, false);
        case Finish: {
            if (rowOpen || run.rows.empty() || run.finished)
                Refuse("O relatório não tem o que gerar.");
            std::string text = run.title + "\r\n" + run.described + "\r\n";
            for (const std::string& row : run.rows) {
                if (!row.empty())
                    text += row + "\r\n";
            }
            platform::ReplaceFile(PathInErp(run.file), text);
            run.finished = true;
            return;
        }
        case Close: run.closed = true; return;
        default: Refuse("Comando desconhecido do gerador de relatórios.");
    }
}

}  // namespace

int32_t DFCF_RELATORIO_InicializaRelatorio_V08(SessaoERP*, REG_DFCF_REL_INICIALIZACAO* report, REG_DFCF_ERRO* error) {
    return Serve(__func__, nullptr, error, [&](Call&) {
        const Json company = CompanyNamed(VeCampo(report->Empresa));
        const Json* settings = Settings(company, VeCampo(report->Componente));
        report->Retorno = settings != nullptr;
        GravaCampo(report->Relatorio, settings != nullptr ? settings->value("layout", "") : std::string());
    });
}

int32_t DFCF_RELATORIO_Inicializa_Gerador_V08(SessaoERP* session, const REG_DFCF_REL_INICIALIZA_GERADOR* start,
                                              REG_DFCF_ERRO* error) {
    return Serve(__func__, nullptr, error, [&](Call&) {
        const Json company = CompanyNamed(VeCampo(start->Empresa));
        const Json* settings = Settings(company, VeCampo(start->Componente));
        if (settings == nullptr)
            Refuse("O ERP não tem o relatório " + std::string(VeCampo(start->Componente)) + ".");
        auto run = std::make_unique<Run>();
        run->file = VeCampo(start->NomeArquivo);
        if (run->file.empty())
            Refuse("O relatório não tem arquivo.");
        run->title = VeCampo(start->RelatorioSelecionado);
        if (run->title.empty())
            run->title = settings->value("layout", "");
        run->fields = settings->value("fields", std::vector<uint16_t>{});
        run->headings = HeadingsOf(*settings);
        run->subordinateLines = settings->value("subordinateLines", false);
        run->showFilters = settings->value("showFilters", 0u);
        delete static_cast<Run*>(std::exchange(*session, run.release()));
    });
}

int32_t DFCF_RELATORIO_Config_Gerador_V08(SessaoERP* session, REG_DFCF_REL_CONFIG_GERADOR* config,
                                          REG_DFCF_ERRO* error) {
    return Serve(__func__, nullptr, error, [&](Call&) {
        const Run& run = RunOf(session);
        config->QuantCampos = static_cast<int32_t>(run.fields.size());
        config->TipoDemonstrarFiltros = static_cast<int32_t>(run.showFilters);
        config->UtilizaLinhaSubordinada = run.subordinateLines;
    });
}

int32_t DFCF_RELATORIO_CampoEscolhido_Gerador_V08(SessaoERP* session, uint16_t index, uint16_t* field,
                                                  REG_DFCF_ERRO* error) {
    return Serve(__func__, nullptr, error, [&](Call&) {
        const Run& run = RunOf(session);
        if (index >= run.fields.size())
            Refuse("O relatório não tem o campo " + std::to_string(index) + ".");
        *field = run.fields[index];
    });
}

int32_t DFCF_RELATORIO_ExecutaComando_Gerador_V08(SessaoERP* session, uint32_t command, REG_DFCF_ERRO* error) {
    return Serve(__func__, nullptr, error, [&](Call&) { Execute(RunOf(session), command); });
}

int32_t DFCF_RELATORIO_AdicionaString_Gerador_V08(SessaoERP* session, const REG_DFCF_REL_TEXTO* value,
                                                  REG_DFCF_ERRO* error) {
    return Serve(__func__, nullptr, error, [&](Call&) {
        Run& run = RunOf(session);
        if (!run.recordOpen && !run.lineOpen)
            Refuse("Não há registro aberto no relatório.");
        if (value->Buffer == nullptr || value->Tamanho == 0 || run.values == run.fields.size())
            Refuse("O valor não cabe no relatório.");
        const std::string_view buffer(value->Buffer, value->Tamanho);
        if (run.values++ > 0)
            run.row += ';';
        // Values are separated by ';' and rows by line ends, so those and the escape itself go escaped.
        for (const char c : buffer.substr(0, buffer.find('\0'))) {
            switch (c) {
                case ';': run.row += "\\;"; break;
                case '\\': run.row += "\\\\"; break;
                case '\r': run.row += "\\r"; break;
                case '\n': run.row += "\\n"; break;
                default: run.row += c;
            }
        }
    });
}

int32_t DFCF_RELATORIO_AdicionaDetalhe_Gerador_V08(SessaoERP* session, const REG_DFCF_REL_ADICIONA_DETALHE* detail,
                                                   REG_DFCF_ERRO* error) {
    return Serve(__func__, nullptr, error, [&](Call&) {
        Run& run = RunOf(session);
        if (!run.recordOpen && !run.lineOpen)
            Refuse("Não há registro aberto no relatório.");
        if (!run.described.empty())
            run.described += ';';
        run.described += std::to_string(detail->CodigoCampo) + ':' + std::to_string(detail->TipoCampo) + ':' +
                         std::to_string(detail->Tamanho);
        if (const auto heading = run.headings.find(detail->CodigoCampo); heading != run.headings.end())
            run.described += ':' + heading->second;
    });
}

// Called whenever the library is unloaded, whether a report was opened or not.
int32_t DFCF_RELATORIO_Finaliza(SessaoERP* session) {
    delete static_cast<Run*>(std::exchange(*session, nullptr));
    return Serve(__func__, nullptr, nullptr, [](Call&) {});
}
