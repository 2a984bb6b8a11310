# file 22483 of QVXAgent
fig port pool window module gauge port 39676
batch field role stream record commit session cache 11042
thread session value status field error channel gauge commit token 91305
level gauge timeout host batch response schema buffer record audit response user 99782
rollback timeout port report access response queue trace 30441
handler debug gauge batch agent audit module role user counter 26609
client patch response warning 15262
queue queue thread session 42516
gauge status token record queue host server update service response 17208
retry agent channel table query debug batch 30982
error status schema port patch user access error module error access level 94312
interval stream access error module gauge 41571
level response field queue trace channel service window response service module stream warning 78388
error channel metric agent 54773
session token value counter cache access audit retry request handler client gauge 90015
request record token table port warning channel pool update request config trace thread 48486
config commit queue trace rollback agent buffer session host update 82149
metric report counter counter 45799
stream buffer port socket token metric handler queue warning port 