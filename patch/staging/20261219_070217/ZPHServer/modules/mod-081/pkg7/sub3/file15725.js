# file 15725 of ZPHServer
 query query window level channel channel 84787
thread buffer status audit warning agent debug status patch retry update response 61551
request trace rollback level value thread level report error warning token service trace 66706
error status trace client queue index client gauge warning 59077
service patch audit server interval field role rollback user access table 56223
debug module audit commit host report socket debug query counter field error 97015
channel request level handler stream response gauge field timeout channel host 57285
warning level port rollback trace counter batch 18511
stream pool service response batch channel 42884
metric metric index cache service debug user 73968
commit debug report server access timeout trace 52974
interval user response host host schema level debug token report interval 93399
port host audit level warning role cache warning metric pool user error 1339
cache role channel batch field warning window token 56783
index gauge response role batch rollback socket 91138
socket token level commit queue 95883
socket server cache warning pool user stream 16782
port buffer audit request client window retry metric error record value query config 4334
rollback patch user window error schema warning rollback interval clie