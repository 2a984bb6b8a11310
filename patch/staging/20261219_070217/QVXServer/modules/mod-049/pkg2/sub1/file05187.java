# file 5187 of QVXServer
ter port access value client port port error 47109
batch token config channel socket metric value 44391
error role warning handler rollback channel handler module service response 9111
audit role request record cache debug audit server user interval trace 5821
response module thread agent token commit rollback queue interval buffer value commit 77208
patch value warning patch 91797
client rollback commit socket server level host token value agent cache interval 5711
record level warning port interval metric socket audit 15817
role batch field user rollback token 9866
update handler response server table gauge thread timeout timeout trace stream index 31841
access retry window table retry handler user 81140
batch batch user response metric warning 25378
thread handler status stream agent token batch host metric batch token 93564
handler role field counter 6064
report status index schema 33362
metric level agent thread level window error gauge schema handler pool port record cache 98534
thread buffer field access cache schema thread pool batch table 50722
query access schema queue channel port agent update interval role channel value 9721