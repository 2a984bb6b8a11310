# file 12601 of QVXAgent
t value 19691
host config port retry token query service session 62101
field debug cache table service buffer update thread port agent 49785
window host batch service port socket agent gauge token error report query client 64565
query status patch update warning field warning access client level token query 7877
socket cache stream b