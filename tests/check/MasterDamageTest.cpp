/*
 * Damages a sound company case by case and compares the exact errors and warnings that the check
 * of the master section then gives. MasterFiles builds the company from records that refer to one
 * another by position; Change and PutDay alter it through the record classes, while Overwrite
 * alters raw bytes. Each entry of kCases pairs a damage with its full list of expected lines, and
 * the test applies it to freshly built files before the check runs. A separate test shows that the
 * undamaged company gives no line, so what a case reports comes from its damage.
 */
#include <functional>

#include <gtest/gtest.h>

#include "check/CFCheckValoresMestre.h"
#include "platform/FileSystem.h"
#include "rules/CFRotinasAuxiliares.h"
#include "tests/check/CheckFixture.h"

namespace {

constexpr uint32_t kDay = 20260310;
constexpr _REG_CF_FILTRO_CHECKPS kMaster{.ucMestre = 1};

// A company whose every master file holds one sound record, and the damage that one rule of each kind finds.
struct MasterFiles {
    // The order matters: the branch comes first because the printer needs it, and the printer,
    // payment form and category come before the records that store their positions.
    MasterFiles() {
        StoredTables tables = company.Tables();
        branch = company.AddBranchAndUser();
        printer = tables.AddPrinter(branch, "BE0001");
        const uint32_t form = tables.Add(Catalogo::FormaPagto, {});
        const uint32_t category = tables.Add(Catalogo::Categoria, {});

        tables.Add(Catalogo::LimiteDesconto, {.ulPonteiroUsuario = TestCompany::kUser, .ucTipoLimiteDesconto = 1});
        // Position 1 and quantity 1 describe a block of discount limits that starts and ends at
        // the record just added.
        REG_CF_MESTRE_FILIAL settings{
            .ulPonteiroFilial = branch, .ulPosicaoLimiteDesconto = 1, .usQtdLimiteDesconto = 1, .szUFFilial = "SC"};
        settings.ucConfiguracaoPAF_Perfil = 9;  // the profile of SC
        tables.Add(Catalogo::MestreFilial, settings);
        // Points at record 1 of the COO log of kDay, which is written further down under the same
        // serial number.
        tables.Add(Catalogo::ControleECF,
                   {.ulDataUltimoLogCOO = kDay, .ulPosicaoUltimoLogCOO = 1, .szNumeroSerial = "BE0001"});
        CCFArray<uint32_t> screens, commands;
        CCFRotinasAuxiliares::GetListaTelas(&screens);
        CCFRotinasAuxiliares::GetListaComandos(screens[0], &commands);
        tables.Add(Catalogo::Atalho, {.ulTela = screens[0], .ulComando = commands[0], .ucTecla = 'A'});
        // Never refreshed: every date and time zero.
        tables.Add(Catalogo::Sincronizacao, {.ulPonteiroECF = printer});
        tables.Add(Catalogo::Exportacao, {.ulPosicaoCampos = 1,
                                          .ulPosicaoCategorias = 1,
                                          .ulQtdCampos = 1,
                                          .ulQtdCategoria = 1,
                                          .cSeparador = ';',
                                          .szCodigo = "EX1",
                                          .szNome = "Vendas"});
        tables.Add(Catalogo::ExportacaoCampo, {.ulCampo = 0, .usTamanho = 10, .ucFormatoDataHora = 5});
        tables.Add(Catalogo::ExportacaoCategoria, {.ulPonteiroCategoria = category});

        PutDay(Catalogo::ControleCOO, {.ulNumeroCOO = 5,
                                       .ulDataMovimentacao = kDay,
                                       .ulDataRegistro = kDay,
                                       .ulHoraRegistro = 101500,
                                       .ulPonteiroECF = printer,
                                       .usTipoOperacao = 1,
                                       .szNumeroSerial = "BE0001"});
        // A quantity of 1 from position 1 covers the single payment written next, in a file of its
        // own.
        PutDay(Catalogo::TrocaOperador, {.ulNumeroCOO = 6,
                                         .ulPonteiroECF = printer,
                                         .ulPonteiroUsuarioAnterior = 1,
                                         .ulPonteiroUsuarioAtual = 1,
                                         .ulDataTroca = kDay,
                                         .ulHoraTroca = 101600,
                                         .ulPosicaoPagamentos = 1,
                                         .usQtdFormasPagto = 1});
        PutDay(Catalogo::TrocaOperadorPagto, {.vValor = 1, .ulPonteiroFormaPagto = form});
    }

    // Writes a whole record into the file of kDay, making the file if needed; a case that calls it
    // again for position 1 replaces the record from the constructor. A failed ASSERT leaves just
    // this method, so the test is marked failed but the caller goes on.
    template <class Reg>
    void PutDay(const ArquivoDe<Reg>& file, const Reg& record, uint32_t position = 1) {
        CCFArqRegistros<Reg> open;
        const std::string path = company.Folder() + CCFArquivos::MontaNome(file, kDay);
        ASSERT_EQ(open.Abrir(path, ModoArquivo::Gravacao, Criacao::SeFaltar), S_OK);
        ASSERT_EQ(open.Grava(position, record), S_OK);
        ASSERT_EQ(open.Fechar(), S_OK);
    }

    // Reads a record, lets the function alter it and writes it back, so the other fields keep
    // their values. Callers name Reg themselves because it cannot be deduced from a lambda passed
    // as std::function. The master record is at position 0, so its cases pass 0 in place of the
    // default 1.
    template <class Reg>
    void Change(const ArquivoDe<Reg>& file, const std::function<void(Reg&)>& change, uint32_t position = 1) {
        StoredTables tables = company.Tables();
        Reg record = tables.Get(file, position);
        change(record);
        tables.Put(file, position, record);
    }

    // Writes bytes over a file, as a fault of the disk would, sealing nothing.
    void Overwrite(std::string_view name, size_t offset, std::string_view bytes) {
        std::string content = platform::ReadFile(company.Folder() + std::string(name));
        // Grows the content with zero bytes when the write ends past it, and otherwise keeps its
        // length. One byte at offset 32 of the 32-byte discount file gives 33 bytes, no longer a
        // whole number of records.
        content.resize(std::max(content.size(), offset + bytes.size()));
        content.replace(offset, bytes.size(), bytes);
        platform::ReplaceFile(company.Folder() + std::string(name), content);
    }

    // Keeps the empty-file warning as well: the sound company has a record in every master file,
    // so here that warning is a fault.
    std::vector<std::string> Faults() {
        CCFCheckValoresMestre check;
        std::vector<std::string> faults;
        for (const std::string& line : RunCheck(check, kMaster, company))
            if (line[0] == '0' || line[0] == '1')
                faults.push_back(line);
        return faults;
    }

    TestCompany company;
    uint32_t branch = 0;
    uint32_t printer = 0;
};

// The command of the first shortcut of the sound company.
uint32_t FirstCommand() {
    // Uses the same calls as the MasterFiles constructor, so it gives the command stored in the
    // shortcut. It runs while kCases is being built, without needing a company.
    CCFArray<uint32_t> screens, commands;
    CCFRotinasAuxiliares::GetListaTelas(&screens);
    CCFRotinasAuxiliares::GetListaComandos(screens[0], &commands);
    return commands[0];
}

// The faults are the complete report at levels 0 and 1, in order; an empty list states that the
// change is accepted.
struct Damage {
    const char* name;
    std::function<void(MasterFiles&)> damage;
    std::vector<std::string> faults;
};

class MasterDamage : public testing::TestWithParam<Damage> {
protected:
    MasterFiles files;
};

TEST(MasterFilesCheck, ASoundCompanyHasNoFault) {
    MasterFiles files;
    EXPECT_THAT(files.Faults(), testing::IsEmpty());
}

TEST_P(MasterDamage, GivesTheExactMessages) {
    GetParam().damage(files);
    // The lists are compared whole, so an extra line, a missing one or a different order fails the
    // case.
    EXPECT_EQ(files.Faults(), GetParam().faults);
}

const std::string at1 = "Registro na posição 1 ";
const Damage kCases[] = {
    {"field: a byte beyond its bounds",
     [](MasterFiles& t) {
         t.Change<REG_CF_MESTRE_FILIAL>(Catalogo::MestreFilial, [](auto& r) { r.ucAdereHorarioVerao = 3; });
     },
     {"0 " + at1 +
      "possui campo \"Geral - Adere ao horário de verão\" fora dos valores permitidos (3). Valor deve "
      "estar entre 0 e 2."}},
    {"field: a profile beyond the states'",
     [](MasterFiles& t) {
         t.Change<REG_CF_MESTRE_FILIAL>(Catalogo::MestreFilial, [](auto& r) { r.ucConfiguracaoPAF_Perfil = 10; });
     },
     {"0 " + at1 +
      "possui campo \"Configuração PAF - Perfil\" fora dos valores permitidos (10). Valor deve estar "
      "entre 0 e 9."}},
    {"field: a 32-bit counter",
     [](MasterFiles& t) {
         // The value fits in 32 bits but has ten digits, one more than the limit of 999999999.
         t.Change<REG_CF_MESTRE_FILIAL>(Catalogo::MestreFilial,
                                        [](auto& r) { r.ulNumeroUltimoMapImpresso = 1000000000; });
     },
     {"0 " + at1 +
      "possui campo \"Geral - Relatório Mapa Resumo - Nr. do Último Impresso\" fora dos valores "
      "permitidos (1000000000). Valor deve estar entre 0 e 999999999."}},
    {"field: a month 13 and a time of 24 hours",
     [](MasterFiles& t) {
         t.Change<REG_CF_MESTRE>(
             Catalogo::Mestre,
             [](auto& r) {
                 // 201313 reads as month 13 of 2013, and 240000 as 24:00:00, one second past the
                 // last valid time, 235959.
                 r.ulMesAnoVisualizacaoInicial = 201313;
                 r.ulHoraAtualizacaoUsuario = 240000;
             },
             0);
     },
     {"0 Registro na posição 0 possui campo \"Importar Registros - Mês/Ano Visualização Inicial\" inválida.",
      "0 Registro na posição 0 possui campo \"Importar Registros - Hora última atualização usuário\" inválida."}},
    {"field: a scale prefix with a letter",
     [](MasterFiles& t) {
         t.Change<REG_CF_MESTRE>(
             Catalogo::Mestre, [](auto& r) { std::memcpy(r.szIdentificadorCodigoBarras, "12A4", 4); }, 0);
     },
     {"1 Registro na posição 0 campo \"Balança - Identificador\" deve ter somente números(12A4)."}},
    {"field: a text after its end",
     [](MasterFiles& t) {
         // memcpy carries all four bytes, S, P, zero and X; a string copy would stop at the zero
         // and lose the X. The state is now SP with the profile of SC, and no line is expected for
         // that.
         t.Change<REG_CF_MESTRE_FILIAL>(Catalogo::MestreFilial, [](auto& r) { std::memcpy(r.szUFFilial, "SP\0X", 4); });
     },
     {"1 " + at1 + "campo \"UF Filial\" possui informações após caractere de fim de texto."}},
    {"field: a key that no shortcut has, and a fourth modifier bit",
     [](MasterFiles& t) {
         t.Change<REG_CF_ATALHO>(Catalogo::Atalho, [](auto& r) {
             r.ucTecla = 111;
             // 8 is the first value beyond the three lower bits, which together make 7.
             r.ucModificador = 8;
         });
     },
     {"1 " + at1 + "possui campo Tecla fora dos valores permitidos (111).",
      "1 " + at1 + "possui campo \"Modificador\" fora dos valores permitidos (8). Valor deve estar entre 0 e 7."}},
    {"field: a half-stamped synchronisation",
     [](MasterFiles& t) {
         // A date and time that are both zero mean never refreshed and pass; a date with a zero
         // time is an error.
         t.Change<REG_CF_MONITORAMENTO_SINCRONIZACAO>(Catalogo::Sincronizacao,
                                                      [](auto& r) { r.ulDataAtualizacaoCliente = kDay; });
     },
     {"0 " + at1 + "possui campo \"Hora Atualização Clientes\" zerada."}},
    {"field: export format and separator",
     [](MasterFiles& t) {
         // The message gives the character code, 46 for a full stop. The export is reported before
         // its field, so its line comes first.
         t.Change<REG_CF_EXPORTACAO>(Catalogo::Exportacao, [](auto& r) { r.cSeparador = '.'; });
         t.Change<REG_CF_EXPORTACAO_CAMPO>(Catalogo::ExportacaoCampo, [](auto& r) {
             r.usTamanho = 10000;
             r.ucFormatoDataHora = 6;
         });
     },
     {"1 " + at1 + "possui campo \"Separador\" fora dos valores permitidos (46).",
      "0 " + at1 + "possui campo \"Tamanho\" fora dos valores permitidos (10000). Valor deve estar entre 0 e 9999.",
      "0 " + at1 +
          "possui campo \"Formato Data/Hora\" fora dos valores permitidos (6). Valor deve estar entre 0 e 5."}},
    {"field: an operation of a type that does not exist",
     [](MasterFiles& t) {
         t.PutDay(Catalogo::ControleCOO, REG_CF_LOG_COO{.ulNumeroCOO = 5,
                                                        .ulDataMovimentacao = kDay,
                                                        .ulDataRegistro = kDay,
                                                        .ulHoraRegistro = 101500,
                                                        .ulPonteiroECF = t.printer,
                                                        .usTipoOperacao = 37,
                                                        .szNumeroSerial = "BE0001"});
     },
     {"1 " + at1 + "possui campo \"Tipo Operação\" fora dos valores permitidos (37)."}},
    {"field: a payment of nothing",
     [](MasterFiles& t) {
         t.PutDay(Catalogo::TrocaOperadorPagto, REG_CF_TROCA_OPERADOR_PAGTO{.vValor = 0, .ulPonteiroFormaPagto = 1});
     },
     {"0 " + at1 +
      "possui campo \"Valor\" fora dos valores permitidos (0). Valor deve estar entre 1 e "
      "9223372036854775807."}},
    {"field: a shortcut of a screen that does not exist",
     [](MasterFiles& t) { t.Change<REG_CF_ATALHO>(Catalogo::Atalho, [](auto& r) { r.ulTela = 999999; }); },
     {"1 " + at1 + "possui campo Tela fora dos valores permitidos (999999).",
      "1 " + at1 + "possui campo Comando fora dos valores permitidos (" + std::to_string(FirstCommand()) + ")."}},
    {"field: a keypad key with Shift and Alt passes",
     [](MasterFiles& t) {
         t.Change<REG_CF_ATALHO>(Catalogo::Atalho, [](auto& r) {
             // 97 with modifier 3, two bits set, is a valid shortcut; the empty list guards
             // against key and modifier rules that are too strict.
             r.ucTecla = 97;
             r.ucModificador = 3;
         });
     },
     {}},
    {"field: a branch record of zeros but its seal",
     [](MasterFiles& t) { t.company.Tables().Put(Catalogo::MestreFilial, 1, REG_CF_MESTRE_FILIAL{}); },
     {"1 " + at1 + "campo \"UF Filial\" deve ser informado."}},
    {"seal: one byte changed",
     [](MasterFiles& t) { t.Overwrite("CFMESFIL.DAT", 272 + 44, "\x01"); },
     {"0 " + at1 + "está com MD5 inválido."}},
    {"filler: two bytes in both reserved ranges of the master record",
     [](MasterFiles& t) {
         // Both ranges belong to one record, which gets one message. The bytes are written without
         // a new seal, yet no seal line is expected beside it.
         t.Overwrite("CFMESTRE.DAT", 20, "\x01");
         t.Overwrite("CFMESTRE.DAT", 300, "\x01");
     },
     {"0 Registro na posição 0 possui informações no filler."}},
    {"size: a byte past the last record",
     [](MasterFiles& t) { t.Overwrite("CFLIMDES.DAT", 32, std::string_view("\0", 1)); },
     {"0 Tamanho do arquivo não é múltiplo do tamanho do registro."}},
    {"size: a header that is not empty",
     [](MasterFiles& t) { t.Overwrite("CFATALHO.DAT", 3, "\x07"); },
     {"0 Arquivo possui informações no registro zero."}},
    {"size: a file of no bytes at all",
     [](MasterFiles& t) { platform::ReplaceFile(t.company.Folder() + "CFATALHO.DAT", ""); },
     {"1 Arquivo está vazio.", "0 Arquivo possui informações no registro zero."}},
    {"block: a damaged count gives a bounded number of failed reads",
     [](MasterFiles& t) {
         // Record 1 exists, so the failures begin at position 2. Without a cap the check would go
         // on for some four billion positions.
         t.Change<REG_CF_EXPORTACAO>(Catalogo::Exportacao, [](auto& r) { r.ulQtdCampos = 4000000000u; });
     },
     [] {
         // The lambda is called on the spot to build the expected list: kMaximoFalhasBloco lines,
         // for positions 2 to kMaximoFalhasBloco + 1.
         std::vector<std::string> reads;
         for (uint32_t position = 2; position < 2 + CCFCheckValores::kMaximoFalhasBloco; ++position)
             reads.push_back("0 Falha ao ler registro na posição " + std::to_string(position) + ".");
         return reads;
     }()},
    {"block: a count without its first record",
     [](MasterFiles& t) {
         t.Change<REG_CF_MESTRE_FILIAL>(Catalogo::MestreFilial, [](auto& r) {
             // A first position of zero with a count of 2 is reported once, against the count, and
             // no failed read follows.
             r.ulPosicaoLimiteDesconto = 0;
             r.usQtdLimiteDesconto = 2;
         });
     },
     {"0 " + at1 + "possui campo Quantidade Limite Desconto fora dos valores permitidos (2)."}},
    {"block: a first record without a count",
     [](MasterFiles& t) {
         t.Change<REG_CF_EXPORTACAO>(Catalogo::Exportacao, [](auto& r) {
             // The reverse case: with a count of zero the position has to be zero too, and the
             // message quotes the 3 left in it.
             r.ulQtdCampos = 0;
             r.ulPosicaoCampos = 3;
         });
     },
     {"0 " + at1 + "possui campo \"Exportação Campo\" inválido (3)."}},
    {"block: children past the end of their file",
     [](MasterFiles& t) {
         // The block claims positions 1 to 3 but the payment file holds just record 1, so each of
         // the other two gives a failed read.
         t.PutDay(Catalogo::TrocaOperador, REG_CF_TROCA_OPERADOR{.ulNumeroCOO = 6,
                                                                 .ulPonteiroECF = t.printer,
                                                                 .ulPonteiroUsuarioAnterior = 1,
                                                                 .ulPonteiroUsuarioAtual = 1,
                                                                 .ulDataTroca = kDay,
                                                                 .ulHoraTroca = 101600,
                                                                 .ulPosicaoPagamentos = 1,
                                                                 .usQtdFormasPagto = 3});
     },
     {"0 Falha ao ler registro na posição 2.", "0 Falha ao ler registro na posição 3."}},
    {"reference: a payment form past the end of its table",
     [](MasterFiles& t) {
         // 99 lies past the end of the table. This bad reference is a warning, while a block
         // record that cannot be read is an error.
         t.Change<REG_CF_MESTRE>(
             Catalogo::Mestre, [](auto& r) { r.ulPonteiroFormaPagtoCancelamentoPV = 99; }, 0);
     },
     {"1 Registro na posição 0 possui campo \"Forma de Pagamento\" inválido (99)."}},
    {"reference: a required user of zero",
     [](MasterFiles& t) {
         t.Change<REG_CF_LIMITE_DESCONTO>(Catalogo::LimiteDesconto, [](auto& r) { r.ulPonteiroUsuario = 0; });
     },
     {"1 " + at1 + "possui campo \"Usuário\" zerado."}},
    {"reference: a COO log entry past the day's end",
     [](MasterFiles& t) {
         // The log of the day has one record, so position 7 cannot be read, and the failure is an
         // error as it is for a block.
         t.Change<REG_CF_CTRL_EMISSOR_ECF>(Catalogo::ControleECF, [](auto& r) { r.ulPosicaoUltimoLogCOO = 7; });
     },
     {"0 Falha ao ler registro na posição 7."}},
};
// Cases are named by index because googletest accepts just letters, digits and underscores there,
// and the case texts hold spaces and colons.
INSTANTIATE_TEST_SUITE_P(EachKindOfRule, MasterDamage, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Damage>& info) { return std::to_string(info.index); });

}  // namespace
