# file 22425 of QVXServer
patch value server token level host gauge 46231
handler service port interval request rollback retry request client 47750
agent level value access socket status report retry 72429
status agent agent level port 99280
request token socket batch module rollback retry 17717
port cache queue report report audit commit value access 31010
service debug session pool gauge timeout queue 98633
report channel stream debug index counter response user response stream 70503
rollback value counter server thread session thread 161
window host warning request port 989
rollback query commit table table pool index batch retry service access client query 17652
interval request gauge timeout rollback service queue audit request 90236
batch retry status server user index service field retry counter host query debug counter 37079
status record record value service role response record 71814
token metric value socket config table cache commit queue metric 22923
handler buffer handler index index record role commit report agent debug field retry 3950
index index retry port record audit 58984
update socket status server role 47148
value handler access access table service request stream rollback access thread buffer schema table 1696
thread service session schema retry timeout response commit client 68953
error trace cache debug record value cache session query role buffer index token 9009
error session query request record counter queue service module level pool stream 39925
server value schema channel buffer trace session trace user error 98834
gauge access patch update socket 70786
record role timeout status token handler agent role handler status role role queue 39100
config thread warning socket handler 66564
module server access rollback pool socket table buffer buffer response metric trace table 60041
pool report value report 50909
timeout commit handler access client channel schema thread queue window report trace value user 14086
status error warning buffer retry table 56113
queue level table cache commit cache cache report port timeout 16162
update agent socket config request audit index table request window audit patch retry 27950
counter index module token 78941
host metric metric buffer retry service batch field update 79340
gauge request module service trace error retry 79105
report queue cache cache trace pool channel config session server handler 23892
table socket record service rollback response stream client error 55607
cache stream channel index user handler cache queue role record counter rollback 45489
counter server commit thread request session metric 85134
counter config index client 47779
value service trace request stream index error value schema patch channel error token value 10874
server socket timeout schema stream client retry status 99720
port window token channel request retry record interval pool socket schema access 3110
port port commit client level gauge field user role port client 23361
warning session token server schema session 27838
window host agent update rollback rollback record user update queue gauge 18583
gauge socket counter access update status request status 650
role rollback queue batch request 9525
queue interval module trace rollback audit timeout interval status query pool role 25726
config thread query pool cache res