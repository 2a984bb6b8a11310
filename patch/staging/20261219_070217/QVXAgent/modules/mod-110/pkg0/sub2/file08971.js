# file 8971 of QVXAgent
r update 81659
field counter level stream audit table agent config report counter retry client metric gauge 3101
socket report trace commit status status 48550
host trace buffer field channel retry report schema patch buffer request error 89461
debug session level socket cache 44651
response host trace config warning retry commit config interval client host agent index 59573
record socket channel debug socket commit 35457
pool cache thread rollback server access metric table response value 15302
socket config interval interval schema 24424
thread error window user 17140
gauge buffer report record audit handler warning warning metric interval 956
config token port commit request