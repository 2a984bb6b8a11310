# file 9941 of ZPHServer
ter 56876
audit access batch warning audit timeout token token report table report thread record 91062
user record patch request 16765
commit agent module warning stream cache report channel window trace thread request schema 62206
field response queue warning role session counter trace queue level 53329
commit index audit timeout commit report counter server status port response index gauge 97565
socket host record table schema role field stream batch session table stream trace session 60930
handler commit config batch 47455
error rollback index handler level channel stream record table value socket rollback socket stream 72868
socket metric level queue client report module module channel record update timeout cache 93630
retry client retry retry access 75463
session cache trace user port request timeout field module rollback user 86242
gauge channel request config session batch port warning service record 56721
request role trace value 68490
value window update socket index warning user agent channel patch stream trace 75186
client field request buffer service request counter error queue rollback thread socket 60515
trace patch gauge warning handler schema agent counter interval warning table 4343
config buffer batch port record level 66428
config stream channel error index 90531
port window timeout host response server config 73960
error audit warning report counter server 49754
retry timeout user timeout 7467
socket metric pool handler cache client 88780
schema report service update metric service 74263
stream index socket interval role 57565
request trace retry request request field trace record user patch socket level debug access 27976
window retry session value debug retry report client buffer session channel module commit service 35822
metric debug interval socket config query report access warning field config request 79854
status port trace index value response config cache 84169
port interval counter rollback stream host 73460
config response update token stream qu